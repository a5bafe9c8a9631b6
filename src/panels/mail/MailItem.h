#pragma once

#include "engine/scene/Component.h"

struct Letter;

/// A received letter in the mailbox's list. A tap opens it.
class MailItem : public engine::Component {
public:
    void SetData(const Letter& row);

private:
    void Awake() override;
    void Open();

    const Letter* letter = nullptr;
};
