/*
 * Provides what list windows share: finding the scroll view, refilling the cards, refreshing
 * badges and popping cards in. SetUpList must come before Content or AddEntry, which use what it
 * sets.
 */
#include "panels/common/ListPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kPopInStagger = 0.02f;
constexpr float kPopInSeconds = 0.05f;

}  // namespace

void ListPanel::SetUpList(std::string_view view, std::string_view entryTemplate) {
    scrollRect = node().Require<engine::ScrollView>(view);
    entryPrefab_ = engine::Prefab(entryTemplate);
}

engine::Node& ListPanel::Content() const { return scrollRect->Content(); }

void ListPanel::RefillAll() {
    for (const auto& entry : entries) entry->Refill();
}

void ListPanel::RefreshBadges() {
    for (const auto& entry : entries) entry->RefreshBadge();
}

engine::Routine ListPanel::ShowItem(int index, engine::Ref<ListEntry> entry) {
    // Staggers the cards by index: card 10 starts after 0.2 seconds.
    co_await engine::Seconds{static_cast<float>(index) * kPopInStagger};
    // Captures the reference by value, because the coroutine and its parameters are gone by the
    // time the tween ends.
    const auto enable = [entry] {
        entry->Refill();
        entry->ItemBtn->interactable = true;
    };
    engine::tween::Scale(entry->node(), 1, kPopInSeconds).OnComplete({entry.Get(), enable});
}
