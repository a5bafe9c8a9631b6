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
    /// Finds a place on the screen that is clear of what is `taken`, and adds it to that. Of such places it takes the
    /// first that covers none of the `faces`, else the one that covers fewest. While there is none, the bubble is not
    /// seen. The boxes are in canvas pixels.
    void TakePlace(std::vector<engine::Box>& taken, std::span<const engine::Box> faces);
    /// What of the canvas the words may cover in any of the places that `TakePlace` tries; nothing when none is on
    /// the screen.
    std::optional<engine::Box> Reach() const;

    engine::Ref<engine::Node> follow;

private:
    void Describe(engine::Fields& fields) override;
    void LateUpdate() override;
    void close();
    /// Offers each place that the body may take, in the order of preference and whole on the screen, as its shift,
    /// its box on the canvas and the box of its words, until `visit` answers false.
    template <class Visit>
    void ForEachPlace(Visit&& visit) const;
    /// How far the body may lean to either side of its tail.
    float Lean() const;

    engine::Ref<Varnik::Multilingual> dialogText;
    float duration = 4;
    engine::Vec2 offset{};
    engine::Ref<engine::Node> body, tail;
    /// In pixels: how near the tail may come to the body's end, how far the body may rise, and how much of its rim may
    /// be covered.
    float tailMargin = 0, rise = 0, slack = 0;
    Fader fader;
};
