#pragma once

#include "engine/scene/Component.h"
#include "shell/speech/Fader.h"

/// One scrolling comment.
class BulletBubbleItem : public engine::Component {
public:
    void SetInfo(const std::string& text);

    Fader fader;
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
    /// All comments drift on, but only a few are seen: none on top of another, and none over the left menu.
    void ChooseShown();

    int mostShown = 3;
    /// Pixels from the screen's left edge at which a comment fades.
    float leftMargin = 0;
};
