#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Reflect.h"

class Res;

namespace Varnik {

class DataManager;

/// Refuses, as a `FatalError` naming file, row and field, tables that read well but that the game could not run with:
/// a table without rows where one is needed or without a row that the code asks for, a row that a search would never
/// reach past an earlier one with the same ID, key or level, a level that is not the row's place in its ladder or that
/// leaves a run from 1, a row that points at a group, letter, product, sound or picture that is not there, a number
/// kept as a text that is none, and a translation whose braces are not plain placeholders of the arguments that its key
/// takes. Run at start, once the pictures are known.
void CheckTables(const DataManager& tables);

/// Refuses rows whose media the registry lacks: a product's picture, and a sound whose ID is not its clip there. Run
/// once the registry is awake.
void CheckMedia(const DataManager& tables, const Res& media);

/// "Datas/Product.json", the file of the table of `Row`.
template <class Row>
std::string TableFile() {
    return "Datas/" + engine::TypeName(typeid(Row)) + ".json";
}

/// The refusal of a row, as every check words it: "Datas/Product.json: row 3: Icon: there is no picture 'Wig_4'".
[[noreturn]] void RefuseRow(std::string_view file, size_t row, std::string_view field, std::string_view problem);

}  // namespace Varnik
