#pragma once

namespace Varnik {

class DataManager;

/// Refuses, as a `FatalError` naming file, row and field, tables that read well but that the game could not run with:
/// a row that points at a group, letter, product or picture that is not there, a number kept as a text that is none,
/// and a translation whose braces are not plain placeholders of the arguments that its key takes. Run at start, once
/// the pictures are known.
void CheckTables(const DataManager& tables);

}  // namespace Varnik
