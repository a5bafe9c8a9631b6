#include "panels/hud/AdvertiseItem.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "shell/widgets/ImageText.h"
#include "shell/widgets/Multilingual.h"

using namespace Varnik;

namespace {

/// The names of the customer groups in "100,200", joined as the language joins a list.
Phrase CustomerNames(std::string_view groups) {
    std::optional<Phrase> names;
    for (const std::string& group : engine::Split(groups)) {
        const std::string& name = DataManager::Instance->GetCustomer(engine::ParseInt(group)).Name;
        names = names ? Phrase("{0},{1}", *names, name) : Phrase(name);
    }
    return names.value();
}

}  // namespace

void AdvertiseItem::Describe(engine::Fields& fields) {
    fields.Require("Icons", Icons);
    fields.Require("DesIcons", DesIcons);
}

void AdvertiseItem::Awake() {
    for (engine::Node* line : node().Require("Information").Children()) {
        Information.emplace_back(line->Require<Multilingual>());
        line->SetActive(false);
    }
}

void AdvertiseItem::SetData(const Advertise& row) {
    node().Require<Multilingual>("Title").SetKey(row.Name);
    node().Require<Multilingual>("DescribeBg/Describe").SetKey(row.Describe);
    node().Require<ImageText>("Unlockinf").SetInfo(row.PrestigeClaim, DataManager::Instance->GetRes("Prestige"), true);

    const int level = BeanManager::Instance->GetAdvertiseLV();
    node().Require("IconBg/KuangUse").SetActive(row.Level == level);
    node().Require("IconBg/KuangFinish").SetActive(row.Level < level);
    auto& icon = node().Require<engine::Image>("IconBg/Icon");
    icon.grey = row.Level > level;
    icon.picture = (icon.grey ? DesIcons : Icons).at(row.Level - 1);
    ShowInformation(row);
}

void AdvertiseItem::ShowInformation(const Advertise& row) {
    size_t shown = 0;
    const auto addLine = [&](Phrase text) {
        Multilingual& line = *Information.at(shown++);
        line.node().SetActive(true);
        line.SetKey(std::move(text));
    };
    addLine(row.NpcRange);
    if (row.NPC != "-1") addLine({"可招揽NPC: {0}", CustomerNames(row.NPC)});
    addLine({"key_Advertise_click", row.ClickNum});
}
