#pragma once

#include <vector>

#include "shell/widgets/Phrase.h"

struct Adorn;

namespace engine {
struct Picture;
}

/// How a row of the decoration table is put into words and pictures.
namespace AdornLooks {

Varnik::Phrase NameAndLevel(const Adorn& row);
/// One that is not yet bought looks as it will at level 1.
const engine::Picture* Picture(const Adorn& row);

/// The totals in force at the row's level, one for each of its `ShopType` codes.
std::vector<Varnik::Phrase> EffectLines(const Adorn& row);
/// The same, each line ending with a break.
Varnik::Phrase Effects(const Adorn& row);
/// What reaching the row's level adds: prestige, then a line for each code. Where it adds nothing, the line is empty.
std::vector<Varnik::Phrase> Gains(const Adorn& row);

}  // namespace AdornLooks
