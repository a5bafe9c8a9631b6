/*
 * Keeps the saved state of the back yard on top of the base class: the wishing well's counts, two
 * flags and the stocks of perfumes and spices. The constructor runs LoadBean, which reads all
 * parts, saves them again and compares the keys, then either starts over or marks the load as
 * done. After that, each setter here changes its field and saves it at once. The well has no
 * storage of its own: its counts live in the base's decoration PARYGROUP, and its limits come from
 * the DataManager's tables, which must therefore exist first.
 */
#include "data/BeanManager.h"

#include "data/BoolText.h"
#include "data/DataManager.h"
#include "data/GameEvents.h"
#include "data/Saturate.h"
#include "data/state/SavedJson.h"
#include "engine/time/DateText.h"

namespace Varnik {
namespace {

using engine::Preferences;

/// The spices have no table of their own at start-up, so they take the perfumes' ids too.
void LoadStock(Bean key, OrderedMap<PerfumeBean>& stock) {
    // Mends what was read, so that each entry's id agrees with its key and no count starts below
    // 0.
    saved::ReadJson(key, stock);
    for (auto& [id, bean] : stock) {
        saved::MendId(key, bean.id, id);
        bean.num = saved::Within(key, "num", bean.num, 0);
    }
    // AddToStock needs an entry even for an id with nothing in stock, so each table row gets one.
    for (const Perfume& row : DataManager::Instance->GetAllPerfumes()) stock.Add(row.ID, {.id = row.ID});
}

// A negative num takes from the stock. With 3 in stock, -5 gives -2, so the call returns false and
// the 3 stay. An unknown id is an error, not a false.
bool AddToStock(OrderedMap<PerfumeBean>& stock, int id, int num) {
    PerfumeBean& bean = OrNotFound(stock.Find(id), "perfume bean not find by id: {}", id);
    const int count = SaturatingAdd(bean.num, num);
    if (count < 0) return false;
    bean.num = count;
    return true;
}

}  // namespace

BeanManager::BeanManager() {
    // Set before the load, so that code called from there can already reach the manager.
    Instance = this;
    LoadBean();
}

void BeanManager::LoadBean() {
    Preferences::BeginLoad();
    // As the save holds them, before the load writes any key or a damaged value gives way to its default.
    const engine::PreferenceKeys found = Preferences::Keys();
    saved::ReadForm();
    BeanBaseManager::LoadBean();
    LoadUnlockTherapeuticCentre();
    // The reset edits and saves the well's decoration, so the base must have loaded it by now.
    if (GetplayerNewDay()) ResetParyBean();
    LoadLetterBean();
    LoadPostManBean();
    LoadJunkGuide();
    LoadPerfumeBean();
    LoadSpicesBean();
    // A save written whole holds every key that a full save writes, so one that is not there was lost.
    const bool wasWhole = saved::IsWhole();
    SaveBean();
    // SaveBean has just written its full set of keys, so a key that is here but not in found was
    // absent from the save.
    for (const std::string& key : Preferences::Keys()) {
        if (wasWhole && !found.contains(key)) Preferences::ReportDamage(key, "it is missing");
    }
    // One damaged value brought back alone could part a price from what it bought, so all of them go back.
    if (Preferences::GoBackIfDamaged()) return LoadBean();
    Preferences::MarkLoaded();
}

// LoadBean takes the keys present after this call as the full set, so a new saved value needs its
// call here as well as in LoadBean.
void BeanManager::SaveBean() {
    SaveUnlockTherapeuticCentre();
    SaveLetterBean();
    SavePostManBean();
    SaveJunkGuide();
    SavePerfumeBean();
    SaveSpicesBean();
    BeanBaseManager::SaveBean();
}

const Adorn& BeanManager::WellRow() const {
    const int level = GetAdornBean(PARYGROUP).AdornLevel();
    return OrNotFound(DataManager::Instance->GetAdorn(PARYGROUP, level), "the wishing well has no level {}", level);
}

std::optional<ParyContext> BeanManager::GetPrayContext() const {
    if (GetAdornLv(PARYGROUP) <= 0) return std::nullopt;
    const AdornBean::Adorn& well = GetAdornBean(PARYGROUP);
    const Adorn& row = WellRow();
    if (well.UsedCount < row.PrayAllNum) {
        return ParyContext{ParyContext::kFree, row.PrayAllNum - well.UsedCount, row.PrayAllNum};
    }
    return ParyContext{ParyContext::kVideo, row.PrayADNum - well.ParyAdCount, row.PrayADNum};
}

// Turns the count left back into the count used, the reverse of GetPrayContext: with PrayAllNum 3
// and Count 2, UsedCount becomes 1. Both calls must see the same well level, as the limits change
// with it.
void BeanManager::SetParyContext(const ParyContext& context) {
    AdornBean::Adorn& well = EditAdornBean(PARYGROUP);
    if (context.Type == ParyContext::kVideo) well.ParyAdCount = WellRow().PrayADNum - context.Count;
    if (context.Type == ParyContext::kFree) well.UsedCount = WellRow().PrayAllNum - context.Count;
    SaveAdornBean();
}

void BeanManager::SetFreeTime() {
    EditAdornBean(PARYGROUP).ParyFreeCd = true;
    SaveAdornBean();
}

void BeanManager::SetParyTime() {
    // Called at 15:00 or at exactly 00:00, this gives the midnight that ends the current day.
    EditAdornBean(PARYGROUP).ParyTime = engine::StartOfDay(engine::Clock::Now()) + std::chrono::days{1};
    SaveAdornBean();
}

void BeanManager::ResetParyBean() {
    AdornBean::Adorn& well = EditAdornBean(PARYGROUP);
    well.ParyAdCount = 0;
    well.UsedCount = 0;
    well.ParyFreeCd = false;
    well.ParyTime = {};
    SaveAdornBean();
}

void BeanManager::LoadUnlockTherapeuticCentre() { UnlockTherapeuticCentre = saved::ReadFlag(Bean::TherapeuticCentre); }

void BeanManager::SaveUnlockTherapeuticCentre() { saved::WriteFlag(Bean::TherapeuticCentre, UnlockTherapeuticCentre); }

void BeanManager::SetUnlockTherapeuticCentre(bool unlocked) {
    // Set before the event, so that a listener asking the getter sees the new value.
    UnlockTherapeuticCentre = unlocked;
    GameEvents::OnNotify(Notify::TherapeuticCentre, {"UnlockTherapeuticCentre", BoolText(unlocked)});
    SaveUnlockTherapeuticCentre();
}

void BeanManager::LoadJunkGuide() { finishCreateJunk = saved::ReadFlag(Bean::JunkFirstShow); }

void BeanManager::SaveJunkGuide() { saved::WriteFlag(Bean::JunkFirstShow, finishCreateJunk); }

void BeanManager::SetFinishJunkGuide() {
    finishCreateJunk = true;
    SaveJunkGuide();
}

void BeanManager::LoadPerfumeBean() { LoadStock(Bean::Perfume, perfumeBean); }

void BeanManager::SavePerfumeBean() {
    saved::WriteJson(Bean::Perfume, perfumeBean);
    Preferences::Flush();
}

bool BeanManager::AddPerfumeNum(int id, int num) {
    // A refused change returns before the save, so nothing is written.
    if (!AddToStock(perfumeBean, id, num)) return false;
    SavePerfumeBean();
    return true;
}

void BeanManager::LoadSpicesBean() { LoadStock(Bean::Spices, spicesBean); }

void BeanManager::SaveSpicesBean() {
    saved::WriteJson(Bean::Spices, spicesBean);
    Preferences::Flush();
}

bool BeanManager::AddSpicesNum(int id, int num) {
    if (!AddToStock(spicesBean, id, num)) return false;
    SaveSpicesBean();
    return true;
}

}  // namespace Varnik
