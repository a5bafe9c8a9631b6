#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "shell/speech/Fader.h"

/// One scrolling comment.
class BulletBubbleItem : public engine::Component {
public:
    void SetInfo(const std::string& text);
    const std::string& Info() const { return info; }

    Fader fader;

private:
    std::string info;
};

/// The layer across which onlookers' comments drift.
class BulletBubblePanel : public engine::Component {
public:
    /// One or two comments with a line of that comment group.
    void SpawnBubbleAdron(int group);
    void SpawnBubble(const std::string& info);

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Update() override;
    /// All comments drift on, but only a few are seen: none on top of another, none over the left menu, none until it
    /// has come in whole past the screen's right edge, and no line twice at once, so that the second of a pair of the
    /// same line shows once the first has gone.
    void ChooseShown();

    int mostShown = 3;
    /// Pixels from the screen's left edge at which a comment fades, and from its right edge within which a comment's
    /// right end must have come before it shows.
    float leftMargin = 0, rightMargin = 0;
};
