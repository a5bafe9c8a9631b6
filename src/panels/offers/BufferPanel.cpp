#include "panels/offers/BufferPanel.h"

#include <chrono>

#include "data/BeanManager.h"
#include "data/Utils.h"
#include "panels/offers/OfferBuff.h"
#include "shell/widgets/Multilingual.h"

using namespace Varnik;

void BufferPanel::Start() {
    for (const OfferBuff& buff : kOfferBuffs) {
        engine::Node& row = node().Require("Panel/Image_" + std::to_string(buff.group));
        rows.push_back({buff, row, row.Require<Multilingual>("MultilingualTxt")});
    }
}

void BufferPanel::Update() {
    delay += engine::kFrameTime;
    if (delay <= 1) return;
    // Keeping the overshoot makes the refreshes a second apart, not a frame more, so that no second is skipped.
    delay -= 1;
    for (const Row& row : rows) Refresh(row);
}

void BufferPanel::Refresh(const Row& row) {
    const int group = row.buff.group;
    const engine::TimeSpan remaining = BeanManager::Instance->GetShowTime(group) - engine::Clock::Now();

    // Read before the buff is ended, so that its countdown is seen to reach zero.
    const bool showed = row.buff.IsOn();
    if (remaining <= engine::TimeSpan::zero()) OfferBuff::End(group);

    row.gameObject->SetActive(showed);
    // The second that has begun counts, so that zero is shown only once the buff is over.
    const auto shown = std::chrono::ceil<std::chrono::seconds>(remaining);
    if (showed) row.time->SetKey(Phrase::Literal(Utils::CountdownToString(shown)));
}
