#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/Exceptions.h"
#include "data/OrderedMap.h"
#include "data/config/EconomyRecords.h"
#include "data/config/TaskRecords.h"
#include "data/config/TextRecords.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"
#include "engine/time/Clock.h"

namespace engine {
struct AudioClip;
struct Picture;
}  // namespace engine

namespace Varnik {

/// Every config table, read once at start-up. Rows never move or change, so pointers to them may be kept.
/// A lookup that answers a reference throws `NotFoundKeyException` on a miss; one that answers a pointer gives null.
class DataManager : public engine::Owner {
public:
    /// The rows of each group in file order, the groups in the order in which they first appear.
    template <class Row>
    using Groups = OrderedMap<std::vector<Row>>;
    using Comments = std::array<std::string, 3>;

    struct PriceDraw {
        std::vector<int> prices;
        int highest = 0;
    };

    static inline engine::Ref<DataManager> Instance;

    /// A missing or malformed table is a `FatalError`. A table in `overrideFolder` is read in place of the shipped one.
    explicit DataManager(const std::string& overrideFolder = {});

    // Level ladders: row n of a group is level n. A negative level throws `std::out_of_range`.
    const Groups<Adorn>& GetAllAdorns() const { return Adorns; }
    const std::vector<Adorn>* GetAdorns(int group) const { return Adorns.Find(group); }
    const Adorn* GetAdorn(int group, int lv) const;
    const Groups<Hair>& GetAllHairs() const { return Hairs; }
    const std::vector<Hair>* GetHairs(int group) const { return Hairs.Find(group); }
    const Hair* GetHair(int group, int lv) const;
    const Groups<Employee>& GetAllEmployees() const { return Employees; }
    const std::vector<Employee>* GetEmployees(int group) const { return Employees.Find(group); }
    const Employee* GetEmployee(int group, int lv) const;
    /// The hours of one of the postman's trips, drawn anew each time; -1 for other staff.
    float GetSalesmanTime(int group, int lv) const;

    // Customers and what draws them in.
    const std::vector<Customer>& GetAllCustomer() const { return Customers; }
    const Customer* FindCustomer(int group) const;
    const Customer& GetCustomer(int group) const;
    std::string GetCustomerSkillDesc(int position) const;
    const std::vector<Advertise>& GetAllAdvertise() const { return Advertises; }
    const Advertise& GetAdvertise(int lv) const;
    const Groups<Advertising>& GetAllAdvertisings() const { return Advertisings; }
    const std::vector<Advertising>* GetAdvertisingList(int group) const { return Advertisings.Find(group); }
    const Advertising& GetAdvertising(int group, int lv) const;

    // Achievements and tasks.
    const Groups<Achieve>& GetAllAchieve() const { return Achieves; }
    const std::vector<Achieve>& GetAchieves() const { return AchieveLists; }
    const std::vector<Achieve>* GetAchieves(int group) const { return Achieves.Find(group); }
    const std::vector<Achieve>* GetAchieves(std::string_view group) const;
    const Achieve* GetAchieve(int group, int tier) const;
    const std::vector<::DailyTasks>& GetAllDailys() const { return DailyTasks; }
    const ::DailyTasks* FindDailyTasks(int id) const;
    const ::DailyTasks& GetDailyTasks(int id) const;
    std::vector<const ::DailyTasks*> GetAllDailysExLast() const;
    /// Those that can be drawn on the player's login day.
    std::vector<const ::DailyTasks*> GetAllCanUseDailysExLast() const;
    const std::vector<MainTask>& GetAllMainTasks() const { return MainTasks; }
    const MainTask* FindMainTask(int id) const;
    const MainTask& GetMainTask(int id) const;

    // Reservations, by customer group.
    const Groups<AppointmentTask>& GetAllAppointmentTask() const { return appointment; }
    const std::vector<AppointmentTask>& GetAppointmentTasks(int group) const;
    const AppointmentTask* GetAppointmentTask(int id) const;
    /// Those not yet accepted that the player has the prestige for.
    std::vector<const AppointmentTask*> GetIdleAppointmentTasks(int group) const;
    /// Tries each idle one's chance; a group brings at most one in ten minutes. Never throws.
    const AppointmentTask* PickAppointmentTask(int group);

    // The back yard.
    const UnlockFunc& GetUnlockFunc(int id) const;
    const std::vector<Product>& GetAllProducts() const { return productDatas; }
    const Product& GetProduct(int group, int lv) const;
    /// The product at `odd` on a wheel of the `PrayOdd` weights.
    const Product* GetProduct(float odd) const;
    const std::vector<Letter>& GetAllLetter() const { return letters; }
    const Letter* FindLetter(int id) const;
    const Letter& GetLetter(int id) const;

    // Perfumes. There are no spices until `LoadSpices`.
    const std::vector<Perfume>& GetAllPerfumes() const { return perfumeDatas; }
    const Perfume& GetPerfume(int id) const;
    const std::string& GetNeedSpices(int id) const { return GetPerfume(id).SpicesID; }
    PriceDraw GetRandomPrice(int id) const;
    void LoadSpices();
    const std::vector<Spices>& GetAllSpices() const { return spicesDatas; }
    const Spices& GetSpices(int id) const;
    const Spices* GetSpices(float odd) const;

    // Texts. A key without a row is its own text.
    const std::vector<Language>& Languages() const { return languages_; }
    void SetLanguages(std::vector<Language> rows);
    std::string GetLanguageTxt(std::string_view key) const;
    std::string GetLanguageTxt(std::string_view key, SystemLanguage language) const;
    const std::vector<NPCBubble>& GetGuestBubbles() const { return NPCBubbles; }
    const std::vector<EmployeeBubble>& GetEmployeeBubbles() const { return EmployeeBubbles; }
    /// The comment group that speaks about `group`.
    int GetBulletBubbleOdds(int group) const;
    const Comments& GetBulletBubble(int odds) const;
    /// One of the group's three comments, by chance.
    std::string GetBulletBubbleStr(int odds) const;

    // Sounds and pictures.
    int GetSoundID(std::string_view key) const { return GetSound(key).ID; }
    const std::string& GetSoundPath(std::string_view key) const { return GetSound(key).Path; }
    const engine::AudioClip* GetSoundClip(std::string_view key) const;
    const std::string& GetResPath(std::string_view key) const;
    const engine::Picture* GetRes(std::string_view key) const;

private:
    const Sound& GetSound(std::string_view key) const;
    const AppointmentTask* DrawAppointmentTask(int group) const;
    void LoadBulletBubbles();

    std::vector<Language> languages_;
    engine::StringMap<size_t> languageRowOfKey_;
    std::vector<Sound> Sounds;
    std::vector<::Resource> Resource;
    Groups<Adorn> Adorns;
    Groups<Hair> Hairs;
    std::vector<Customer> Customers;
    std::vector<Advertise> Advertises;
    Groups<Employee> Employees;
    Groups<Achieve> Achieves;
    std::vector<Achieve> AchieveLists;
    std::vector<::DailyTasks> DailyTasks;
    std::vector<MainTask> MainTasks;
    OrderedMap<Comments> bulletBubbles;
    std::vector<BulletBubble> bulletBubbleList;
    std::vector<NPCBubble> NPCBubbles;
    std::vector<EmployeeBubble> EmployeeBubbles;
    Groups<Advertising> Advertisings;
    Groups<AppointmentTask> appointment;
    OrderedMap<engine::DateTime> AppointmentTaskRecords;  // When each group last brought one; never saved.
    std::vector<Product> productDatas;
    std::vector<UnlockFunc> unlockFuncs;
    std::vector<Letter> letters;
    std::vector<Perfume> perfumeDatas;
    std::vector<Spices> spicesDatas;
};

}  // namespace Varnik
