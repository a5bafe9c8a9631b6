// The player state's letters and postman.

#include <algorithm>

#include "data/BeanManager.h"
#include "data/CollectionExtensions.h"
#include "data/DataManager.h"
#include "data/GameEvents.h"
#include "data/state/SavedJson.h"
#include "engine/core/Random.h"

namespace Varnik {
namespace {

using engine::Random;

/// The claim of a letter that asks for nothing, and the offer of a postman who carries too little.
constexpr std::string_view kNothing = "-1";

struct Candidate {
    const Letter* letter = nullptr;
    int chance = 0;
};

/// One of the letters with a claim equal to `offer`, at the chance that goes with that claim.
Candidate PickFor(std::string_view offer, const std::vector<int>& ids) {
    std::vector<Candidate> byFirstClaim, bySecondClaim;
    for (const int id : ids) {
        const Letter& letter = DataManager::Instance->GetLetter(id);
        if (letter.ProductClaim1 == offer) {
            byFirstClaim.push_back({&letter, letter.Odd1});
        } else if (letter.ProductClaim2 == offer) {
            bySecondClaim.push_back({&letter, letter.Odd2});
        }
    }
    // With nothing on offer all letters are equally likely; with goods, the two claims are.
    if (offer == kNothing || byFirstClaim.empty() || bySecondClaim.empty()) {
        byFirstClaim.insert(byFirstClaim.end(), bySecondClaim.begin(), bySecondClaim.end());
        return CollectionExtensions::Random(byFirstClaim);
    }
    return CollectionExtensions::Random(Random::Int(1, 99) % 2 == 1 ? bySecondClaim : byFirstClaim);
}

/// The products in the postman's pocket, with their levels; the pocket text names only their groups.
constexpr saved::Key kPostManLoad = "PostManLoad";

bool IsProduct(const PocketBean& unit) {
    return std::ranges::any_of(DataManager::Instance->GetAllProducts(), [&](const Product& row) {
        return row.Group == unit.ItemGroup && row.Level == unit.ItemLv;
    });
}

/// A save from before the products were kept beside the pocket text: each group's first level stands in.
std::vector<PocketBean> LoadOfOlderSave(std::string_view pocket) {
    std::vector<PocketBean> load;
    for (const std::string& group : engine::Split(pocket)) {
        if (group.empty()) continue;
        const auto& rows = DataManager::Instance->GetAllProducts();
        const auto row = std::ranges::find(rows, engine::ParseInt(group), &Product::Group);
        if (row != rows.end()) load.push_back({row->Group, row->Level, BagBean::kFromProduction});
    }
    return load;
}

}  // namespace

void BeanManager::LoadLetterBean() {
    saved::ReadJson(Bean::Letter, letterBeans);
    for (auto& [id, bean] : letterBeans) saved::MendId(Bean::Letter, bean.id, id);
    for (const Letter& row : DataManager::Instance->GetAllLetter()) letterBeans.Add(row.ID, {.id = row.ID});
}

void BeanManager::SaveLetterBean() { saved::WriteJson(Bean::Letter, letterBeans); }

std::vector<int> BeanManager::LetterIds(bool received) const {
    std::vector<int> ids;
    for (const auto& [id, bean] : letterBeans) {
        if (bean.getted == received && DataManager::Instance->FindLetter(id)) ids.push_back(id);
    }
    return ids;
}

bool BeanManager::GetHadLetter(int id) const {
    const LetterBean* bean = letterBeans.Find(id);
    return bean && bean->getted;
}

void BeanManager::SetHadLetter(int id) {
    LetterBean* bean = letterBeans.Find(id);
    if (!bean) return;
    bean->getted = true;
    GameEvents::OnNotify(Notify::Letter, {"letterBean", &std::as_const(*bean)});
    SaveLetterBean();
}

const Letter* BeanManager::RandomLetter(std::string_view takeItem) const {
    const bool carriesEnough = std::count(takeItem.begin(), takeItem.end(), ',') >= 2;
    const Candidate pick = PickFor(carriesEnough ? takeItem : kNothing, GetNotHadLetterID());
    return pick.chance >= Random::Int(1, 99) ? pick.letter : nullptr;
}

void BeanManager::LoadPostManBean() {
    postManWork = saved::ReadTime(Bean::PostManWorkTime);
    postManPocket = kEmptyPocket;
    engine::Preferences::Read(saved::Key(Bean::PostManPocket), [this](std::string_view text) {
        if (text == kEmptyPocket) return;
        // No text at all is a trip with empty hands, which brings a letter too.
        for (const std::string& group : engine::Split(text)) {
            if (!group.empty()) engine::ParseInt(group);  // Throws for what is no product group.
        }
        postManPocket = text;
    });

    const bool listed = saved::ReadJson(kPostManLoad, postManLoad);
    if (postManPocket == kEmptyPocket) {
        postManLoad.clear();
    } else if (!listed) {
        postManLoad = LoadOfOlderSave(postManPocket);
    }
    std::erase_if(postManLoad, [](const PocketBean& unit) {
        if (IsProduct(unit)) return false;
        engine::Preferences::ReportDamage(kPostManLoad, "the postman carries what is no product");
        return true;
    });
}

void BeanManager::SavePostManBean() {
    saved::WriteTime(Bean::PostManWorkTime, postManWork);
    engine::Preferences::SetString(saved::Key(Bean::PostManPocket), postManPocket);
    saved::WriteJson(kPostManLoad, postManLoad);
}

void BeanManager::SetPostManWorkTime(DateTime time) {
    postManWork = time;
    GameEvents::OnNotify(Notify::PostMan, {"postmanwork", time});
    SavePostManBean();
}

void BeanManager::SetPostManPocket(std::string pocket, std::vector<PocketBean> load) {
    postManPocket = std::move(pocket);
    postManLoad = std::move(load);
    SavePostManBean();
}

void BeanManager::ClearPostManPocket() { SetPostManPocket(std::string(kEmptyPocket), {}); }

int BeanManager::UnitsAway(int group, int lv) const {
    const auto carried = std::ranges::count_if(
        postManLoad, [&](const PocketBean& unit) { return unit.ItemGroup == group && unit.ItemLv == lv; });
    return BeanBaseManager::UnitsAway(group, lv) + static_cast<int>(carried);
}

bool BeanManager::ReturnPostManPocket() {
    const std::vector<PocketBean> load = std::exchange(postManLoad, {});
    // Backwards, so that a product's entry ends up remembering where its first unit came from, as when the slots are
    // emptied by hand. The bag's data-changed event is not raised: it tells of a product made.
    for (auto unit = load.rbegin(); unit != load.rend(); ++unit) {
        GiveBackToBag(unit->ItemGroup, unit->ItemLv, unit->ProducingArea);
    }
    ClearPostManPocket();
    return !load.empty();
}

}  // namespace Varnik
