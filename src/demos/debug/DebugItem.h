#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class TextInput;
}  // namespace engine

/// The kinds of row in the debug panel.
enum class DEBUGENUM {
    Currency,
    Adron,
    Item,
    Pary,
    TherapeuticCentre,
    MiniBig,
    Produce,
    Employee,
    RandomLetter,
    PostMan,
    MailBox,
    Hair,
    AllHair,
    AllAdron,
    AllEmployee,
    Letter,
    AllItem,
    AllLetter,
};

/// One row of the debug panel: the button "ItemBtn" and whichever of the inputs "ItemInputVal", "ItemInputGroup" and
/// "ItemInputID" its kind reads. Attribute: DebugenumEnum.
class DebugItem : public engine::Component {
public:
    void OnClickBtn();

private:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void ReadValue(const std::string& text);
    void DrawLetter();

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::TextInput> inputVal, inputGroup, inputID;
    int64_t inputValI = 0;
    int inputGroupI = 0;
    int inputIdI = 0;
    /// The last value that was not empty, as it was typed.
    std::string inputStr;
    DEBUGENUM DebugenumEnum = DEBUGENUM::Currency;
};
