/*
 * Fills one card of the promotion list from a table row, comparing the row's level with the saved
 * one to mark it as used, finished or still out of reach. Awake finds the widgets and hides the
 * information lines, so it has to run before SetData, which switches on just the lines that it has
 * text for.
 */
#include "panels/hud/AdvertiseItem.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "panels/common/NameList.h"
#include "shell/widgets/ImageText.h"
#include "shell/widgets/Multilingual.h"

using namespace Varnik;

namespace {

Phrase CustomerName(int group) { return DataManager::Instance->GetCustomer(group).Name; }

}  // namespace

void AdvertiseItem::Describe(engine::Fields& fields) {
    fields.Require("Icons", Icons);
    fields.Require("DesIcons", DesIcons);
}

void AdvertiseItem::Awake() {
    Name = node().Require<Multilingual>("Title");
    description = node().Require<Multilingual>("DescribeBg/Describe");
    UnlcokInf = node().Require<ImageText>("Unlockinf");
    Used = node().Require("IconBg/KuangUse");
    Finished = node().Require("IconBg/KuangFinish");
    Icon = node().Require<engine::Image>("IconBg/Icon");
    for (engine::Node* line : node().Require("Information").Children()) {
        Information.emplace_back(line->Require<Multilingual>());
        line->SetActive(false);
    }
}

void AdvertiseItem::SetData(const Advertise& row) {
    Name->SetKey(row.Name);
    description->SetKey(row.Describe);
    UnlcokInf->SetInfo(row.PrestigeClaim, DataManager::Instance->GetRes("Prestige"), true);

    const int level = BeanManager::Instance->GetAdvertiseLV();
    Used->SetActive(row.Level == level);
    Finished->SetActive(row.Level < level);
    Icon->grey = row.Level > level;
    // Levels count from 1 and pictures from 0. At saved level 2, row 3 is greyed and takes
    // DesIcons[2], while row 2 takes Icons[1].
    Icon->picture = (Icon->grey ? DesIcons : Icons).at(row.Level - 1);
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
    // "-1" stands for no NPCs. The click count then moves up to the second line, and a third stays
    // hidden.
    if (row.NPC != "-1") addLine({"可招揽NPC: {0}", NameList(row.NPC, CustomerName)});
    addLine({"key_Advertise_click", row.ClickNum});
}
