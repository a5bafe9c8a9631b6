// How the `DataManager` reads its tables.

#include <fmt/core.h>

#include "data/DataManager.h"
#include "data/config/JsonTable.h"
#include "data/config/TableChecks.h"

namespace Varnik {
namespace {

using Utils::GetJsonTable;

// Rows keep their file order within a group, so in a ladder the level doubles as the index. `rows`
// is taken by value: a temporary is moved through, while `AchieveLists` is copied and stays whole.
template <class Row>
DataManager::Groups<Row> Grouped(std::vector<Row> rows) {
    DataManager::Groups<Row> groups;
    for (Row& row : rows) groups.Add(row.Group).push_back(std::move(row));
    return groups;
}

}  // namespace

DataManager::DataManager(const std::string& overrideFolder) {
    Instance = this;
    // Has to precede the first table, since each `GetJsonTable` call reads its file under "Datas/"
    // at once.
    if (!overrideFolder.empty()) engine::Assets::Get().Override("Datas", overrideFolder);
    SetLanguages(GetJsonTable<Language>());
    Sounds = GetJsonTable<Sound>();
    Resource = GetJsonTable<::Resource>();
    Adorns = Grouped(GetJsonTable<Adorn>());
    Hairs = Grouped(GetJsonTable<Hair>());
    Customers = GetJsonTable<Customer>();
    Employees = Grouped(GetJsonTable<Employee>());
    Advertises = GetJsonTable<Advertise>();
    AchieveLists = GetJsonTable<Achieve>();
    Achieves = Grouped(AchieveLists);
    DailyTasks = GetJsonTable<::DailyTasks>();
    MainTasks = GetJsonTable<MainTask>();
    LoadBulletBubbles();
    NPCBubbles = GetJsonTable<NPCBubble>();
    EmployeeBubbles = GetJsonTable<EmployeeBubble>();
    Advertisings = Grouped(GetJsonTable<Advertising>());
    appointment = Grouped(GetJsonTable<AppointmentTask>());
    productDatas = GetJsonTable<Product>();
    unlockFuncs = GetJsonTable<UnlockFunc>();
    letters = GetJsonTable<Letter>();
    perfumeDatas = GetJsonTable<Perfume>();
}

// The constructor does not read this table, so call this before looking up a spice.
void DataManager::LoadSpices() { spicesDatas = GetJsonTable<Spices>(); }

// The index holds row numbers, so it is rebuilt with the list. Of two rows with the same key,
// `try_emplace` keeps the first.
void DataManager::SetLanguages(std::vector<Language> rows) {
    languages_ = std::move(rows);
    languageRowOfKey_.clear();
    languageRowOfKey_.reserve(languages_.size());
    for (size_t row = 0; row < languages_.size(); ++row) languageRowOfKey_.try_emplace(languages_[row].Key, row);
}

void DataManager::LoadBulletBubbles() {
    bulletBubbleList = GetJsonTable<BulletBubble>();
    for (const BulletBubble& row : bulletBubbleList) {
        if (bulletBubbles.Contains(row.Odds)) {
            // Each earlier row added one entry, so the size plus one is this row's number, from 1:
            // when row 3 repeats row 1, the size is 2. `RefuseRow` throws, so a repeat never
            // reaches `Add`.
            RefuseRow(TableFile<BulletBubble>(), bulletBubbles.size() + 1, "Odds",
                      fmt::format("{} is there already", row.Odds));
        }
        bulletBubbles.Add(row.Odds, {row.Dailog1, row.Dailog2, row.Dailog3});
    }
}

}  // namespace Varnik
