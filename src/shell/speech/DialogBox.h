#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "shell/speech/Fader.h"

namespace Varnik {
class Multilingual;
}

/// A speech bubble that follows its speaker for a few seconds.
class DialogBox final : public engine::Component {
public:
    void InitDialog(engine::Node& speaker, const std::string& content, float seconds);
    /// Where a bubble lies on the canvas, in pixels.
    struct Outline {
        engine::Box body, tail;
    };

    /// Finds a place on the screen where its words are clear of what is `taken` and of the bubbles already `said`, and
    /// adds its outline to those. Of such places it takes the first that covers none of the `faces` and whose tail
    /// neither lies on another bubble nor lies under one, else the one with fewest such faults. While there is none,
    /// the bubble is not seen. The boxes are in canvas pixels.
    void TakePlace(std::span<const engine::Box> taken, std::vector<Outline>& said, std::span<const engine::Box> faces);
    /// What of the canvas the words may cover in any of the places that `TakePlace` tries; nothing when none is on
    /// the screen.
    std::optional<engine::Box> Reach() const;
    /// Whether any of the bubble shows over the canvas box, in pixels.
    bool Covers(const engine::Box& box) const;
    /// Where it shows on the canvas, in pixels, or nothing while it is not seen.
    std::optional<engine::Box> Shown() const;
    /// Moves it over its speaker.
    void Follow();
    /// Whether, where it has been moved since it took its place, it shows in part beyond the screen's edge or its words
    /// lie on any of the `hud`'s boxes. Within the `edgeMargin` it may drift until it is next placed.
    bool Strays(std::span<const engine::Box> hud) const;
    /// Takes it off the screen at once where it has found no place, rather than let it fade where it strays.
    void HideIfPlaceless();

    engine::Ref<engine::Node> follow;

private:
    void Describe(engine::Fields& fields) override;
    void LateUpdate() override;
    void close();
    /// Offers each place that the body may take, in the order of preference and whole on the screen, as its shift,
    /// its outline on the canvas and the box of its words, until `visit` answers false.
    template <class Visit>
    void ForEachPlace(Visit&& visit) const;
    /// Where the tail stands from the node while the body is shifted so.
    engine::Vec2 TailOffset(engine::Vec2 shift) const;
    /// How far the body may lean to either side of its tail.
    float Lean() const;

    engine::Ref<Varnik::Multilingual> dialogText;
    float duration = 4;
    engine::Vec2 offset{};
    engine::Ref<engine::Node> body, tail;
    /// In pixels: how near the tail may come to the body's end, how far the body may rise, how much of its rim may be
    /// covered, and how near the window's edge it is placed.
    float tailMargin = 0, rise = 0, slack = 0, edgeMargin = 0;
    Fader fader;
};
