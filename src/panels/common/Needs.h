#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "shell/widgets/Phrase.h"

/// What a step up a ladder may ask for beside its price. A claim below 1, or "-1", asks for nothing.
namespace Needs {

bool HasPrestige(int claim);
bool HasLetter(int claim);
bool HasDecoration(std::string_view claim);

/// "Needs the letter: ..."
Varnik::Phrase LetterText(int claim);
/// The colour of a text that names a need.
engine::Color TextColor(bool isMet);

/// Tells the player, over the window `caller`, that the back yard has to be unlocked first.
void AskForBackYard(std::string_view caller);

}  // namespace Needs
