/*
 * Creates one card for each row of the promotion table in Init and rewrites them all in UpdateUI.
 * Cards and rows are paired by index, so there must be a card for each row before UpdateUI runs.
 */
#include "panels/hud/AdvertisePanel.h"

#include "data/DataManager.h"
#include "engine/scene/Prefab.h"
#include "panels/hud/AdvertiseItem.h"

using Varnik::DataManager;

void AdvertisePanel::Init() {
    const engine::Prefab item("Prefabs/UI/AdvertiseItem");
    ContextView = node().Require("Scroll View/Viewport/Content");
    while (advertiseItems.size() < DataManager::Instance->GetAllAdvertise().size())
        advertiseItems.emplace_back(item.Instantiate<AdvertiseItem>(*ContextView));
    UpdateUI();
}

void AdvertisePanel::UpdateUI() {
    const std::vector<Advertise>& rows = DataManager::Instance->GetAllAdvertise();
    for (size_t index = 0; index < rows.size(); ++index) advertiseItems[index]->SetData(rows[index]);
}
