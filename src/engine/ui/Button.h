#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Something to tap. Beside those of `Control`:
///
///   onClick  a message to send, "Message" or "path:Message"
class Button : public Control {
public:
    void Describe(Fields& fields) override;

    Event<> onClick;

private:
    void OnPointerClick() override { onClick(); }
};

}  // namespace engine
