/*
 * Turns a tap message into the prayer window, whose callback plays the wish animation.
 */
#include "shop/yard/XuyuanchiServerComponent.h"

#include "data/BeanManager.h"
#include "engine/core/Log.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "shell/guide/GuideManager.h"
#include "shell/windows/UIManagers.h"
#include "shop/yard/ParyResult.h"

using namespace Varnik;

void XuyuanchiServerComponent::Describe(engine::Fields& fields) {
    fields.Require("skAnimation", skAnimation);
    fields("groupId", groupId);
}

void XuyuanchiServerComponent::OnMessage(std::string_view name, std::string_view) {
    if (name == "OnTargetClick") OnTargetClick();
}

void XuyuanchiServerComponent::OnTargetClick() {
    const auto celebrate = [this](const Product& prize) {
        engine::log::Debug("{0} {1}", prize.Level, prize.Group);
        MakeAWish();
    };
    UIManagers::Instance->ShowOverCurrent("ParyPanel", ParyResult{{this, celebrate}});
    // The prompt on show may be the one that asked for this very tap.
    GuideManager::Instance->HideDialog();
}

void XuyuanchiServerComponent::MakeAWish() {
    // Clips are named by level: at level 2, "xuyuan2" plays once and "daiji2" then loops. The rig
    // needs both for each level that can be bought.
    const std::string level = std::to_string(BeanManager::Instance->GetAdornLv(groupId));
    skAnimation->Play("xuyuan" + level);
    skAnimation->QueueLoop("daiji" + level);
}
