#pragma once

#include "engine/scene/Component.h"

class Service;

/// Makes the mailbox on its node open the letters received, once it has been bought.
class MailBoxClickable : public engine::Component {
private:
    void Start() override;
    void OnPointerUp() override;

    engine::Ref<Service> mailbox;
};
