#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "data/AchieveManager.h"
#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/GameEvents.h"
#include "data/json/Json.h"
#include "engine/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/store/Preferences.h"
#include "engine/time/DateText.h"
#include "support/Folders.h"

template <class T>
std::vector<int> KeysOf(const OrderedMap<T>& map) {
    std::vector<int> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

/// The data layer on small tables and an empty save, on 5 January 2026 at 10:00.
class DataTest : public testing::Test, public engine::Owner {
protected:
    DataTest();

    /// Writes the table of `Row` into the folder, giving each row the fields that it leaves out at their defaults.
    template <class Row>
    void WriteTable(std::string_view rows, std::string_view folder = "Datas") const {
        WriteTable(fmt::format("{}/{}", folder, engine::TypeName(typeid(Row))), rows, json::Text(Row{}));
    }
    /// Starts the managers on what is in the store, dropping whatever they had not saved.
    void Start(engine::TimeSpan later = {});
    static std::string Stored(std::string_view key) { return engine::Preferences::GetString(key); }
    /// The events since the last call, as "Adorn 100,1" or "UnlockAdorn adorn".
    std::vector<std::string> TakeEvents() { return std::exchange(heard_, {}); }

    testing::TempFolder folder;
    engine::log::Recorder log;
    engine::Assets assets{folder.Path()};
    engine::Device device;
    engine::Clock clock{engine::ParseDateTime("2026-01-05T10:00:00")};
    engine::Random random{1};
    engine::Preferences store{folder.Path()};
    GameEvents events;
    std::optional<Varnik::DataManager> tables;
    std::optional<Varnik::BeanManager> state;
    std::optional<AchieveManager> achievements;
    Varnik::NotifyBody lastBody;

private:
    void WriteTable(std::string_view path, std::string_view rows, const std::string& defaults) const;

    std::vector<std::string> heard_;
};
