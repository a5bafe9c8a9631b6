/*
 * Answers questions about the game's tables: single rows, levels of a group, weighted draws, texts
 * and resources. A lookup that returns a pointer gives null for an absent row, while one that
 * returns a reference goes through an error instead. Returned rows point into the tables, so they
 * hold only as long as those are not changed. The queries for daily tasks by day and for idle
 * reservations also read the player's state and need BeanManager::Instance. PickAppointmentTask
 * also remembers when it last handed out a row for a group.
 */
#include "data/DataManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/BeanManager.h"
#include "data/CollectionExtensions.h"
#include "data/Res.h"
#include "engine/core/Random.h"
#include "engine/gfx/Picture.h"

namespace Varnik {
namespace {

using engine::Random;

// The least time between two reservations of one group: 600 seconds, or ten minutes.
constexpr std::chrono::seconds kReservationPause{600};

// Scans from the front, so the first of several equal rows wins. Value is a type of its own so
// that a string_view can be compared with a string field without a copy.
template <class Row, class Field, class Value>
const Row* FindRow(const std::vector<Row>& rows, Field Row::*field, const Value& value) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.*field == value; });
    return found == rows.end() ? nullptr : &*found;
}

// The level is the position in the ladder, so rows must be stored in order from level 0. A ladder
// of 5 rows answers 0 to 4 and gives null for 5, which is how callers learn that the top is
// reached. A missing group gives null before the level is looked at; otherwise a negative level
// throws.
template <class Row>
const Row* AtLevel(const std::vector<Row>* ladder, int level) {
    if (!ladder) return nullptr;
    if (level < 0) throw std::out_of_range(fmt::format("there is no level {}", level));
    return level < std::ssize(*ladder) ? &(*ladder)[level] : nullptr;
}

// Walks the rows and takes each weight off odd until the rest fits. With weights 10, 30 and 60, an
// odd of 35 passes the first row, leaves 25 and lands on the second. An odd above the sum of 100
// gives null.
template <class Row>
const Row* SpinWheel(const std::vector<Row>& rows, float Row::*weight, float odd) {
    for (const Row& row : rows) {
        if (odd <= row.*weight) return &row;
        odd -= row.*weight;
    }
    return nullptr;
}

}  // namespace

const Adorn* DataManager::GetAdorn(int group, int lv) const { return AtLevel(GetAdorns(group), lv); }

const Hair* DataManager::GetHair(int group, int lv) const { return AtLevel(GetHairs(group), lv); }

const Employee* DataManager::GetEmployee(int group, int lv) const { return AtLevel(GetEmployees(group), lv); }

float DataManager::GetSalesmanTime(int group, int lv) const {
    // Only groups 701 to 800 have such a time; -1 tells the caller that there is none.
    if (group <= 700 || group > 800) return -1;
    const Employee& row = OrNotFound(GetEmployee(group, lv), "group {} lv {} not find in Employee.json", group, lv);
    return Random::Float(row.SkillVal1, row.SkillVal2);
}

const Customer* DataManager::FindCustomer(int group) const { return FindRow(Customers, &Customer::Group, group); }

const Customer& DataManager::GetCustomer(int group) const {
    return OrNotFound(FindCustomer(group), "'{}' not find in Customer.json", group);
}

std::string DataManager::GetCustomerSkillDesc(int position) const {
    // The position is an index into the table, not a customer's group, and at throws when it is
    // out of range.
    const Customer& row = Customers.at(position);
    const auto values = engine::Split(row.SkillVal);
    // The format string comes from the language table, hence the runtime check. SkillVal must
    // split into at least two values, or at throws.
    return fmt::format(fmt::runtime(GetLanguageTxt(row.SkillDesc)), values.at(0), values.at(1));
}

const Advertise& DataManager::GetAdvertise(int lv) const {
    return OrNotFound(FindRow(Advertises, &Advertise::Level, lv), "'{}' not find in Advertise.json", lv);
}

const Advertising& DataManager::GetAdvertising(int group, int lv) const {
    const auto* ladder = GetAdvertisingList(group);
    // Matches the Level column, not the position as AtLevel does, so these levels need not start
    // at 0.
    const Advertising* row = ladder ? FindRow(*ladder, &Advertising::Level, lv) : nullptr;
    return OrNotFound(row, "'{}' not find in advertising.json", lv);
}

const std::vector<Achieve>* DataManager::GetAchieves(std::string_view group) const {
    for (const auto& [number, tiers] : Achieves) {
        // Compares as text, so a group that is no number simply finds nothing, and "0100" does not
        // match 100.
        if (std::to_string(number) == group) return &tiers;
    }
    return nullptr;
}

const Achieve* DataManager::GetAchieve(int group, int tier) const { return AtLevel(GetAchieves(group), tier); }

// Inside the class the member DailyTasks hides the row type of the same name, so the type needs
// the leading colons.
const DailyTasks* DataManager::FindDailyTasks(int id) const { return FindRow(DailyTasks, &::DailyTasks::ID, id); }

const DailyTasks& DataManager::GetDailyTasks(int id) const {
    return OrNotFound(FindDailyTasks(id), "'{}' not find in DailyTasks.json", id);
}

std::vector<const DailyTasks*> DataManager::GetAllDailysExLast() const {
    // Checked first because pop_back on an empty vector is undefined. The row left out is the last
    // by position, whatever its ID.
    if (DailyTasks.empty()) throw std::out_of_range("DailyTasks.json has no rows");
    std::vector<const ::DailyTasks*> rows;
    for (const auto& row : DailyTasks) rows.push_back(&row);
    rows.pop_back();
    return rows;
}

std::vector<const DailyTasks*> DataManager::GetAllCanUseDailysExLast() const {
    const int today = BeanManager::Instance->GetPlayerLoginDays();
    auto rows = GetAllDailysExLast();
    // Rows marked -1 are dropped on every day. On login day 3, rows for days 1 to 3 stay and one
    // for day 4 goes.
    std::erase_if(rows, [&](const auto* row) { return row->DayofNum == -1 || row->DayofNum > today; });
    return rows;
}

const MainTask* DataManager::FindMainTask(int id) const { return FindRow(MainTasks, &MainTask::ID, id); }

const MainTask& DataManager::GetMainTask(int id) const {
    return OrNotFound(FindMainTask(id), "'{}' not find in MainTask.json", id);
}

const std::vector<AppointmentTask>& DataManager::GetAppointmentTasks(int group) const {
    return OrNotFound(appointment.Find(group), "'{}' not find in <b><color=#d42517>AppointmentTask.json</color></b>",
                      group);
}

const AppointmentTask* DataManager::GetAppointmentTask(int id) const {
    for (const auto& [group, rows] : appointment) {
        if (const auto* row = FindRow(rows, &AppointmentTask::ID, id)) return row;
    }
    return nullptr;
}

// Keeps the table's order, which decides who is tried first in DrawAppointmentTask. Prestige equal
// to NeedPrestige is enough.
std::vector<const AppointmentTask*> DataManager::GetIdleAppointmentTasks(int group) const {
    BeanManager& state = *BeanManager::Instance;
    std::vector<const AppointmentTask*> idle;
    for (const AppointmentTask& row : GetAppointmentTasks(group)) {
        const bool accepted = state.GetAppointmentTaskBean(row.ID).TaskGeted;
        if (!accepted && state.GetPlayerPrestige() >= row.NeedPrestige) idle.push_back(&row);
    }
    return idle;
}

// Each row gets its own roll in table order and the first hit wins, so earlier rows cut the chance
// of later ones: two rows with an Odd of 50 come up in about 50% and 25% of the draws. The try
// covers the whole body, so a standard exception from the state lookup ends as null too.
const AppointmentTask* DataManager::DrawAppointmentTask(int group) const try {
    for (const AppointmentTask* row : GetIdleAppointmentTasks(group)) {
        if (Random::Int(0, 99) < row->Odd) return row;
    }
    return nullptr;
} catch (const std::exception&) {
    return nullptr;  // A group need not have reservations, and a haircut never fails for want of one.
}

const AppointmentTask* DataManager::PickAppointmentTask(int group) {
    const AppointmentTask* row = DrawAppointmentTask(group);
    if (!row) return nullptr;
    const engine::DateTime now = engine::Clock::Now();
    const engine::DateTime* last = AppointmentTaskRecords.Find(group);
    // After a reservation at 12:00 the group gets none at 12:09 and may get one at 12:10.
    if (last && now - *last < kReservationPause) return nullptr;
    // Noted only when a row is really handed out, so failed or refused draws do not lengthen the
    // pause.
    AppointmentTaskRecords.Add(group) = now;
    return row;
}

const UnlockFunc& DataManager::GetUnlockFunc(int id) const {
    return OrNotFound(FindRow(unlockFuncs, &UnlockFunc::ID, id), "ID {} not found in UnLockFunc.json", id);
}

const Product& DataManager::GetProduct(int group, int lv) const {
    for (const Product& row : productDatas) {
        if (row.Group == group && row.Level == lv) return row;
    }
    throw NotFoundKeyException(fmt::format("group {} lv {} not find in Product.json", group, lv));
}

// The range from which the caller draws odd decides how often nothing is won: if the weights add
// up to 80, any odd above 80 gives null.
const Product* DataManager::GetProduct(float odd) const { return SpinWheel(productDatas, &Product::PrayOdd, odd); }

const Letter* DataManager::FindLetter(int id) const { return FindRow(letters, &Letter::ID, id); }

const Letter& DataManager::GetLetter(int id) const {
    return OrNotFound(FindLetter(id), "ID:{} not found in Letter.json", id);
}

const Perfume& DataManager::GetPerfume(int id) const {
    return OrNotFound(FindRow(perfumeDatas, &Perfume::ID, id), "ID:{} not found in Prefume.json", id);
}

DataManager::PriceDraw DataManager::GetRandomPrice(int id) const {
    const Perfume& row = GetPerfume(id);
    // Round brackets make this a count of 3 or 4 prices; braces would make a single element. The
    // list is thus never empty when its maximum is taken.
    std::vector<int> prices(Random::Int(3, 4));
    // PriceMax itself is never drawn: bounds of 10 and 15 give 10 to 14. Equal or reversed bounds
    // give PriceMin, which keeps the range for the draw valid.
    for (int& price : prices)
        price = row.PriceMax > row.PriceMin ? Random::Int(row.PriceMin, row.PriceMax - 1) : row.PriceMin;
    return {prices, *std::max_element(prices.begin(), prices.end())};
}

const Spices& DataManager::GetSpices(int id) const {
    return OrNotFound(FindRow(spicesDatas, &Spices::ID, id), "ID: {}not found in Spices.json", id);
}

const Spices* DataManager::GetSpices(float odd) const { return SpinWheel(spicesDatas, &Spices::Odd, odd); }

std::string DataManager::GetLanguageTxt(std::string_view key) const {
    return GetLanguageTxt(key, BeanBaseManager::Language());
}

std::string DataManager::GetLanguageTxt(std::string_view key, SystemLanguage language) const {
    const auto found = languageRowOfKey_.find(key);
    // A key without a row is returned as its own text, so a missing translation shows up instead
    // of failing.
    return std::string(found == languageRowOfKey_.end() ? key : languages_[found->second].In(language));
}

// Gives the key for GetBulletBubble. A row with Odds 600 for group 200 sends it to the comments of
// 600; without a row, or with Odds -1, the group keeps its own 200. A group of -1 stays -1.
int DataManager::GetBulletBubbleOdds(int group) const {
    if (group == -1) return -1;
    const BulletBubble* row = FindRow(bulletBubbleList, &BulletBubble::TargetGroup, group);
    return row && row->Odds != -1 ? row->Odds : group;
}

const DataManager::Comments& DataManager::GetBulletBubble(int odds) const {
    return OrNotFound(bulletBubbles.Find(odds), "'{}' not find in BulletBubble.json", odds);
}

std::string DataManager::GetBulletBubbleStr(int odds) const {
    // A copy, so that the shuffle leaves the shared table in order. The list must hold at least
    // one line for front to be valid.
    Comments lines = GetBulletBubble(odds);
    CollectionExtensions::Shuffle(lines);
    return lines.front();
}

const Sound& DataManager::GetSound(std::string_view key) const {
    return OrNotFound(FindRow(Sounds, &Sound::Key, key), "'{}' not find in Sound.json", key);
}

const engine::AudioClip* DataManager::GetSoundClip(std::string_view key) const {
    const int id = GetSoundID(key);
    return Res::Instance->AudioClips.at(id);
}

const std::string& DataManager::GetResPath(std::string_view key) const {
    return OrNotFound(FindRow(Resource, &::Resource::Key, key), "'{}' not find in Resource.json", key).Path;
}

// An unknown key already fails in GetResPath, before a picture is looked for.
const engine::Picture* DataManager::GetRes(std::string_view key) const { return engine::FindPicture(GetResPath(key)); }

}  // namespace Varnik
