#include "shop/drops/DropCoin.h"

#include "engine/floor/Collider.h"
#include "engine/scene/Fields.h"
#include "shell/CanvasM.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shop/drops/CoinThrower.h"

namespace {

// The tutorial's steps from the first coin to the hair styles.
constexpr int kStepAwaitCoin = 7, kStepCoinTaken = 8, kStepOnSkill = 9, kStepToStyles = 10, kStepTapStyles = 11;

/// The coin is gone long before this talk is over, so the guide itself owns its callbacks.
void LeadToHairStyles(GuideManager& guide) {
    const auto pointAtButton = [&guide] {
        guide.SetGuideStep(kStepToStyles);
        guide.DoGuide({.target = Varnik::CanvasM::Instance->HudTarget("BottomMenu/HairIcon"),
                       .text = "好的理发师，需学习更多的发型，点击“发型”"});
        guide.SetGuideStep(kStepTapStyles);
    };
    const auto explain = [&guide, pointAtButton] {
        guide.SetGuideStep(kStepOnSkill);
        guide.DoGuide({.text = "要让理发师努力提高自己的技术，学会更多的发型，才能满足更多客户的需求",
                       .action = {&guide, pointAtButton}});
    };
    guide.DoGuide({.text = "我们的理发店能否火起来，就全依靠理发师的技术了！", .action = {&guide, explain}});
}

}  // namespace

void DropCoin::Describe(engine::Fields& fields) { fields.Require("skanim", skanim); }

void DropCoin::Init(int64_t price, std::string g, engine::Vec2 spawnPosition, engine::Vec2 direction) {
    Drop::Init(price, spawnPosition, direction);
    group = std::move(g);
}

void DropCoin::OnLanded() {
    GuideManager& guide = *GuideManager::Instance;
    if (!guide.IsAtStep(kStepAwaitCoin) || guide.GuidePanel->Subject()) return;
    const auto& reach = node().Require<engine::Collider>();
    guide.DoGuide({.target = guide.GuidePanel->MarkOn(node(), reach.size * engine::kPixelsPerUnit, reach.offset),
                   .text = "剪发结束，客人支付了现金",
                   .position = DialogPos::Lower});
}

void DropCoin::OnTapped() {
    CoinThrower::Instance->RecycleCoin(*this, false);

    GuideManager& guide = *GuideManager::Instance;
    if (guide.IsAtStep(kStepAwaitCoin)) {
        guide.SetGuideStep(kStepCoinTaken);
        Varnik::SDK::qx_xinshou("shouqian");
    }
    if (guide.IsAtStep(kStepCoinTaken)) LeadToHairStyles(guide);
}

void DropCoin::TutorialClick() { CoinThrower::Instance->RecycleCoin(*this, false); }

void DropCoin::PlayPickAnim() { skanim->Play("jinbi_xiaoshi", {&node(), &engine::Node::Destroy}); }
