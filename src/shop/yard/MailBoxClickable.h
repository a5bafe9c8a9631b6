#pragma once

#include "engine/scene/Component.h"

class Service;

/// Makes the mailbox on its node open the letters received, once it has been bought. The letters are prepared as the
/// mailbox comes into view and as it is pressed, so that the window opens without a pause, and dropped as it goes out
/// of view.
class MailBoxClickable : public engine::Component {
private:
    void Start() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    bool IsBought() const;

    engine::Ref<Service> mailbox;
    bool wasInView = false;
};
