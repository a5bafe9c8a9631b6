#pragma once

#include "engine/scene/Component.h"

namespace Varnik {
class Multilingual;
}

/// A speech bubble that follows its speaker for a few seconds.
class DialogBox : public engine::Component {
public:
    void InitDialog(engine::Node& speaker, const std::string& content, float seconds);

    engine::Ref<engine::Node> follow;

private:
    void Describe(engine::Fields& fields) override;
    void LateUpdate() override;
    void close();

    engine::Ref<Varnik::Multilingual> dialogText;
    float duration = 4;
    engine::Vec2 offset{};
};
