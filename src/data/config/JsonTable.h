#pragma once

#include <string>
#include <vector>

#include "data/Exceptions.h"
#include "data/json/Json.h"
#include "engine/core/Files.h"
#include "engine/core/Reflect.h"

namespace Varnik::Utils {

/// The rows of the packaged file `resName` + ".json". A malformed one, or a row without one of the fields, is a
/// `FatalError` naming file, row and field.
template <class Row>
std::vector<Row> GetJsonTable(const std::string& resName) {
    const std::string file = resName + ".json";
    const auto text = engine::Assets::Read(file);
    if (!text) throw NotFoundFilesException("'" + resName.substr(resName.rfind('/') + 1) + "'not found");
    try {
        return json::ParseRows<Row>(*text);
    } catch (const std::invalid_argument& fault) {
        throw engine::FatalError(file + ": " + fault.what());
    }
}

/// The rows of the table that is named after `Row`.
template <class Row>
std::vector<Row> GetJsonTable() {
    return GetJsonTable<Row>("Datas/" + engine::TypeName(typeid(Row)));
}

}  // namespace Varnik::Utils
