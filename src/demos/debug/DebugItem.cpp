/*
 * Turns a debug row's typed text and button press into a cheat. Start finds the inputs and
 * subscribes to them; each finished edit stores its number in a field, and a click reads those
 * fields and acts by `DebugenumEnum`. The row's kind decides what the numbers mean, so the same
 * field can be a level in one row and an amount in another.
 */
#include "demos/debug/DebugItem.h"

#include "data/BeanManager.h"
#include "data/config/TaskRecords.h"
#include "demos/debug/DebugCheats.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

namespace {

// Empty text is an ordinary 0, whereas text that is no number is logged before it counts as 0.
int NumberOrZero(const std::string& text) {
    try {
        return text.empty() ? 0 : engine::ParseInt(text);
    } catch (const std::invalid_argument& fault) {
        engine::log::Error("{}", fault.what());
        return 0;
    }
}

}  // namespace

void DebugItem::Describe(engine::Fields& fields) { fields.Require("DebugenumEnum", DebugenumEnum); }

void DebugItem::Start() {
    btn = node().Require<engine::Button>("ItemBtn");
    // Only the button is required. A kind that needs no input may lack the fields, hence the null
    // checks below, and its numbers stay 0.
    inputVal = node().Find<engine::TextInput>("ItemInputVal");
    inputGroup = node().Find<engine::TextInput>("ItemInputGroup");
    inputID = node().Find<engine::TextInput>("ItemInputID");
    if (inputVal) inputVal->onEndEdit += {this, &DebugItem::ReadValue};
    if (inputGroup)
        inputGroup->onEndEdit += {this, [this](const std::string& text) { inputGroupI = NumberOrZero(text); }};
    if (inputID) inputID->onEndEdit += {this, [this](const std::string& text) { inputIdI = NumberOrZero(text); }};
    btn->onClick += {this, &DebugItem::OnClickBtn};
}

// Keeps the input both as text and as number: "42" sets both, while "abc" is kept as text and
// gives the number 0.
void DebugItem::ReadValue(const std::string& text) {
    // Clearing the field doesn't clear the text, so DrawLetter goes on using the last one typed.
    if (!text.empty()) inputStr = text;
    try {
        inputValI = engine::ParseLong(text);
    } catch (const std::invalid_argument&) {
        inputValI = 0;  // No fault: a pocket text is typed here too.
    }
}

void DebugItem::OnClickBtn() {
    using cheats::Ladder;
    BeanManager& state = *BeanManager::Instance;
    UIManagers& windows = *UIManagers::Instance;
    const auto units = static_cast<int32_t>(inputValI);

    switch (DebugenumEnum) {
        case DEBUGENUM::Currency:
            // In this row the three inputs are amounts: value for silver, group for prestige and
            // id for gold.
            state.AddPlayerSilver(inputValI);
            state.AddPlayerPrestige(inputGroupI);
            state.AddPlayerGold(inputIdI);
            return;
        case DEBUGENUM::Adron:
            // For the ladder kinds the id input carries the level; SetLevel refuses one that the
            // table lacks.
            return cheats::SetLevel(Ladder::Decorations, inputGroupI, inputIdI);
        case DEBUGENUM::Item:
            state.AddBagBeanNum(inputGroupI, inputIdI, units, BagBean::kFromProduction);
            return;
        case DEBUGENUM::Pary:
            // The row passes itself as owner, which ties the window's callback to its own life.
            return cheats::Pray(*this);
        case DEBUGENUM::TherapeuticCentre:
            windows.ShowOverCurrent("NewFuncPanel");
            return;
        case DEBUGENUM::MiniBig:
            return cheats::PickAndUseUp(*this);
        case DEBUGENUM::Produce:
            return cheats::Produce();
        case DEBUGENUM::Employee:
            return cheats::SetLevel(Ladder::Staff, inputGroupI, inputIdI);
        case DEBUGENUM::RandomLetter:
            return DrawLetter();
        case DEBUGENUM::PostMan:
            return windows.ShowPostManPanel();
        case DEBUGENUM::MailBox:
            windows.ShowOverCurrent("MailBoxPanel");
            return;
        case DEBUGENUM::Hair:
            return cheats::SetLevel(Ladder::HairStyles, inputGroupI, inputIdI);
        case DEBUGENUM::AllHair:
            return cheats::UnlockAll(Ladder::HairStyles);
        case DEBUGENUM::AllAdron:
            return cheats::UnlockAll(Ladder::Decorations);
        case DEBUGENUM::AllEmployee:
            return cheats::UnlockAll(Ladder::Staff);
        case DEBUGENUM::Letter:
            return state.SetHadLetter(inputIdI);
        case DEBUGENUM::AllItem:
            return cheats::AddEveryItem(units);
        case DEBUGENUM::AllLetter:
            return cheats::ReceiveEveryLetter();
    }
}

void DebugItem::DrawLetter() {
    auto& result = node().Require<Multilingual>("MultilingualTxt");
    const Letter* letter = BeanManager::Instance->RandomLetter(inputStr);
    // Without a letter the key is empty, so the result of an earlier draw doesn't stay on show.
    result.SetKey(letter ? Phrase::Join({letter->Name, letter->ProductClaim1, letter->ProductClaim2}, " - ") : "");
}
