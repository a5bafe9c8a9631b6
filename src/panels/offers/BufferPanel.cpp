/*
 * On each tick of its beat, compares the saved end time of every offer buff with the clock and
 * shows or hides that buff's row. Start looks the rows up once, and the refreshes reuse them,
 * ending a buff whose time has run out.
 */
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
    if (!delay.Tick()) return;
    for (const Row& row : rows) Refresh(row);
}

void BufferPanel::Refresh(const Row& row) {
    const int group = row.buff.group;
    const engine::TimeSpan remaining = BeanManager::Instance->GetShowTime(group) - engine::Clock::Now();

    // Read before the buff is ended, so that its countdown is seen to reach zero.
    const bool showed = row.buff.IsOn();
    // The row of a buff that ends here stays visible until the next beat, which then reads the
    // cleared flag.
    if (remaining <= engine::TimeSpan::zero()) OfferBuff::End(group);

    row.gameObject->SetActive(showed);
    if (showed) row.time->SetKey(Phrase::Literal(Utils::CountdownToString(remaining)));
}
