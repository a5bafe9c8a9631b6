/*
 * Gives a silver coin its group, payer and time of throwing, and ties it to the tutorial. Landing
 * may make the guide point at the coin. A tap first has `CoinThrower` pay the whole group and then
 * moves the guide on, while `TutorialClick` only pays.
 */
#include "shop/drops/DropCoin.h"

#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "shell/CanvasM.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shop/drops/CoinThrower.h"

namespace {

/// The coin is gone long before this talk is over, so the guide itself owns its callbacks.
void LeadToHairStyles(GuideManager& guide) {
    // The talk is built back to front, since each callback captures the one that follows it: the
    // opening line leads to `explain`, and that to `pointAtButton`.
    const auto pointAtButton = [&guide] {
        guide.SetGuideStep(TutorialStep::PointAtStyles);
        guide.DoGuide({.target = Varnik::CanvasM::Instance->HudTarget("BottomMenu/HairIcon"),
                       .text = "好的理发师，需学习更多的发型，点击“发型”"});
        guide.SetGuideStep(TutorialStep::OpenStyles);
    };
    const auto explain = [&guide, pointAtButton] {
        guide.SetGuideStep(TutorialStep::TalkOfSkill);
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
    // `Init` clears the payer, so it has to be set after the coin has been thrown.
    payer = {};
    thrownAt = engine::Clock::Time();
}

bool DropCoin::IsPayerBy(float room, double atMost) const {
    // Measured to the landing point, so the answer does not change with the coin's hops. Without a
    // payer it is false.
    return payer && SecondsSinceThrown() < atMost && engine::Distance(payer->Position(), LandingPoint()) < room;
}

double DropCoin::SecondsSinceThrown() const { return engine::Clock::Time() - thrownAt; }

void DropCoin::OnLanded() {
    GuideManager& guide = *GuideManager::Instance;
    // If the guide already has a subject, a further coin that lands does not take its place.
    if (!guide.IsAtStep(TutorialStep::TakeCoin) || guide.GuidePanel->Subject()) return;
    guide.DoGuide(
        {.target = guide.GuidePanel->MarkOn(node()), .text = "剪发结束，客人支付了现金", .position = DialogPos::Lower});
}

void DropCoin::OnTapped() {
    // The coin is marked and hops, but is not destroyed yet, so the rest of this method may run.
    CoinThrower::Instance->RecycleCoin(*this, false);

    GuideManager& guide = *GuideManager::Instance;
    if (guide.IsAtStep(TutorialStep::TakeCoin)) {
        guide.SetGuideStep(TutorialStep::CoinTaken);
        Varnik::SDK::qx_xinshou("shouqian");
    }
    // True straight after the step above, and also for a coin tapped when the guide already stood
    // at `CoinTaken`.
    if (guide.IsAtStep(TutorialStep::CoinTaken)) LeadToHairStyles(guide);
}

void DropCoin::TutorialClick() { CoinThrower::Instance->RecycleCoin(*this, false); }

void DropCoin::PlayPickAnim() { skanim->Play("jinbi_xiaoshi", {&node(), &engine::Node::Destroy}); }
