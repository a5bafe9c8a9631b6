#pragma once

#include "engine/scene/Component.h"

/// One scrolling comment.
class BulletBubbleItem : public engine::Component {
public:
    void SetInfo(const std::string& text);
};

/// The layer across which onlookers' comments drift.
class BulletBubblePanel : public engine::Component {
public:
    /// One or two comments with a line of that comment group.
    void SpawnBubbleAdron(int group);
    void SpawnBubble(const std::string& info);

private:
    void Awake() override;
    void Update() override;
};
