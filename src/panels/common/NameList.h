#pragma once

#include <string_view>

#include "shell/widgets/Phrase.h"

/// The names of the groups in "100,200", joined as the language joins a list.
Varnik::Phrase NameList(std::string_view groups, Varnik::Phrase (*nameOf)(int group));
