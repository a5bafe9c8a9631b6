#pragma once

#include "engine/scene/Component.h"

struct Letter;

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Varnik {
class Multilingual;
}

/// A received letter in the mailbox's list. A tap opens it.
class MailItem : public engine::Component {
public:
    void SetData(const Letter& row);

private:
    void Awake() override;
    void Open();

    engine::Ref<engine::Image> itemIcon;
    engine::Ref<Varnik::Multilingual> itemName;
    engine::Ref<engine::Button> itemBtn;
    const Letter* letter = nullptr;
};
