// The player state's bag and product shelf.

#include <algorithm>

#include "data/BeanBaseManager.h"
#include "data/DataManager.h"
#include "data/GameEvents.h"
#include "data/Saturate.h"
#include "data/state/SavedJson.h"

namespace Varnik {
namespace {

auto FindInBag(const std::vector<BagBean>& bag, int group, int lv) {
    return std::find_if(bag.begin(), bag.end(),
                        [&](const BagBean& bean) { return bean.ItemGroup == group && bean.ItemLv == lv; });
}

}  // namespace

// Needs the product table to be loaded. Afterwards the bag has an entry for each product row, with
// a count of 0 where the save had none, so `BagPosition` finds any product of the table.
void BeanBaseManager::LoadBagBean() {
    saved::ReadJson(Bean::Bag, bagBeans);
    for (BagBean& bean : bagBeans) {
        // The limit is mended before the count, because the count is then checked against it.
        if (bean.MaxNum <= 0) {
            saved::ReportOutOfRange(Bean::Bag, "MaxNum", bean.MaxNum, BagBean::kMaxNum);
            bean.MaxNum = BagBean::kMaxNum;
        }
        bean.Number = saved::Within(Bean::Bag, "Number", bean.Number, 0, bean.MaxNum);
    }
    for (const Product& row : DataManager::Instance->GetAllProducts()) {
        if (FindInBag(bagBeans, row.Group, row.Level) != bagBeans.end()) continue;
        bagBeans.push_back({row.Group, row.Level, 0, BagBean::kMaxNum, BagBean::kFromProduction});
    }
}

// Writes the bag as if the units on loan were back in it, while `bagBeans` itself stays without
// them. With 4 in the bag and 2 of the same product on loan, 6 are saved, up to `MaxNum`.
void BeanBaseManager::SaveBagBean() {
    std::vector<BagBean> owned = bagBeans;
    for (const Product* unit : unitsOnLoan_) {
        BagBean& bean = owned[BagPosition(unit->Group, unit->Level)];
        if (bean.Number < bean.MaxNum) ++bean.Number;
    }
    saved::WriteJson(Bean::Bag, owned);
}

void BeanBaseManager::SetUnitsOnLoan(std::vector<const Product*> units) {
    // Only pointers are kept, so the product rows must stay alive and in place until another list
    // replaces this one.
    unitsOnLoan_ = std::move(units);
    SaveBagBean();
}

// Gives an index and not an iterator, so that `SaveBagBean` can use it on its copy of the bag. A
// product without an entry throws.
size_t BeanBaseManager::BagPosition(int group, int lv) const {
    const auto found = FindInBag(bagBeans, group, lv);
    if (found == bagBeans.end()) {
        throw NotFoundKeyException(fmt::format("gourp: {} level {} not found in BagBean", group, lv));
    }
    return found - bagBeans.begin();
}

bool BeanBaseManager::AddBagBeanNum(int group, int lv, int num, int from) {
    BagBean& bean = bagBeans[BagPosition(group, lv)];
    const int count = SaturatingAdd(bean.Number, num);
    // A negative `num` takes units out. Taking more than there are is refused before anything has
    // changed.
    if (count < 0) return false;
    bean.ProducingArea = from;
    // Never below what is there already, should an old save hold more.
    const int room = std::max(bean.Number, bean.MaxNum - UnitsAway(group, lv));
    // Units on loan keep their room. With a limit of 9999, 9990 in the bag and 3 away, the room is
    // 9996, so adding 10 stores 9996 and still returns true.
    bean.Number = std::min(count, room);
    SaveBagBean();
    BagChanged();
    return true;
}

void BeanBaseManager::GiveBackToBag(int group, int lv, int from) {
    BagBean& bean = bagBeans[BagPosition(group, lv)];
    bean.ProducingArea = from;
    // Not held to `MaxNum`, since `AddBagBeanNum` leaves room for units that are away.
    // `unitsOnLoan_` is not touched here, so a unit still listed there is counted a second time by
    // the save that follows.
    bean.Number = SaturatingAdd(bean.Number, 1);
    SaveBagBean();
    BagChanged();
}

int BeanBaseManager::UnitsAway(int group, int lv) const {
    return static_cast<int>(std::ranges::count_if(
        unitsOnLoan_, [&](const Product* unit) { return unit->Group == group && unit->Level == lv; }));
}

bool BeanBaseManager::AddBagBeanNumByProduct(int group, int lv, int num) {
    // Sent before the change, so it carries the old count, and it goes out even if the change is
    // then refused.
    GameEvents::OnDataModify(Bean::Bag, std::to_string(GetBagBeanNum(group, lv)));
    return AddBagBeanNum(group, lv, num, BagBean::kFromProduction);
}

void BeanBaseManager::LoadProductBean() {
    platformNum = saved::ReadInt(Bean::PlatformNum);
    Shelf stored;
    saved::ReadJson(Bean::ProductBean, stored);
    productBeans.clear();
    for (const auto& bean : stored) {
        bean->posIdx = saved::Within(Bean::ProductBean, "posIdx", bean->posIdx, 0, ProductBean::kShelfPlaces - 1);
        bean->usedNum = saved::Within(Bean::ProductBean, "usedNum", bean->usedNum, 0);
        // Tested after `Within`, on the position that will be kept. Of two products on one place
        // the first stays, and the other is reported and dropped.
        if (FindOnShelf(bean->posIdx)) {
            engine::Preferences::ReportDamage(saved::Key(Bean::ProductBean), "a product's place is taken already");
        } else {
            productBeans.push_back(bean);
        }
    }
}

void BeanBaseManager::SaveProductBean() {
    saved::WriteJson(Bean::ProductBean, productBeans);
    saved::WriteInt(Bean::PlatformNum, platformNum);
}

// Null means that the place is empty. The shelf owns the bean, so the pointer must not be used
// after its removal.
ProductBean* BeanBaseManager::FindOnShelf(int pos) const {
    for (const auto& bean : productBeans) {
        if (bean->posIdx == pos) return bean.get();
    }
    return nullptr;
}

bool BeanBaseManager::AddProductToPlatform(int pos, const Product& product) {
    if (FindOnShelf(pos) || productBeans.size() >= ProductBean::kShelfPlaces) return false;
    productBeans.push_back(std::make_shared<ProductBean>(ProductBean{pos, 0, product}));
    SaveProductBean();
    return true;
}

int BeanBaseManager::GetProductUsedNum(int pos) const {
    const ProductBean* bean = FindOnShelf(pos);
    // An empty place gives -1, which tells it from a product that is there but unused, at 0.
    return bean ? bean->usedNum : -1;
}

bool BeanBaseManager::AddProductUsedNum(int pos, int num, int maxUsedNum) {
    // For an empty place the sum starts from -1, but that number goes nowhere, as
    // `SetProductUsedNum` finds no bean and returns false.
    return SetProductUsedNum(pos, SaturatingAdd(GetProductUsedNum(pos), num), maxUsedNum);
}

bool BeanBaseManager::SetProductUsedNum(int pos, int num, int maxUsedNum) {
    ProductBean* bean = FindOnShelf(pos);
    if (!bean) return false;
    bean->usedNum = num;
    // False means that no product is left on the place, whether it was empty before or was used up
    // now: 10 uses of 10 remove it. `bean` dangles after the removal, which also does the saving.
    if (num >= maxUsedNum) {
        RemoveProductInPlatform(pos);
        return false;
    }
    SaveProductBean();
    return true;
}

bool BeanBaseManager::RemoveProductInPlatform(int pos) {
    std::erase_if(productBeans, [&](const auto& bean) { return bean->posIdx == pos; });
    SaveProductBean();
    // True even if the place was empty already.
    return true;
}

}  // namespace Varnik
