/*
 * Turns group numbers into one phrase by nesting: A, B and C become "A,B" joined with C.
 */
#include "panels/common/NameList.h"

#include "engine/core/Strings.h"

using Varnik::Phrase;

Phrase NameList(std::string_view groups, Phrase (*nameOf)(int group)) {
    Phrase list;
    for (const std::string& group : engine::Split(groups)) {
        const Phrase name = nameOf(engine::ParseInt(group));
        list = list.IsEmpty() ? name : Phrase("{0},{1}", list, name);
    }
    return list;
}
