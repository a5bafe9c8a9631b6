#pragma once

#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "engine/App.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/Folders.h"

namespace testing {

/// The tables that the game ships with, loaded as at start-up.
class ShippedTables : public Test {
    engine::AppConfig Config() const {
        engine::AppConfig config;
        config.assetsFolder = ShippedAssets();
        config.saveFolder = save_.Path();
        return config;
    }

    TempFolder save_;
    engine::App app_{Config(), {}};

protected:
    Varnik::DataManager tables;
};

/// The rows of all groups of a table.
template <class Row>
std::vector<Row> Rows(const Varnik::DataManager::Groups<Row>& groups) {
    std::vector<Row> rows;
    for (const auto& [group, ladder] : groups) rows.insert(rows.end(), ladder.begin(), ladder.end());
    return rows;
}

}  // namespace testing
