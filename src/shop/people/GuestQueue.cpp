#include "shop/people/GuestQueue.h"

#include <algorithm>

#include "engine/scene/Fields.h"

void GuestQueue::Describe(engine::Fields& fields) {
    fields("QueueDirection", QueueDirection);
    fields.Require("Capacity", Capacity);
    fields("Space", Space);
    fields("RowLength", RowLength);
    fields("RowStep", RowStep);
}

engine::Vec2 GuestQueue::Place(size_t index) const {
    if (RowLength <= 0) return HeadPosition + QueueDirection * (Space * static_cast<float>(index));
    const size_t length = static_cast<size_t>(RowLength), row = index / length;
    const size_t along = row % 2 == 0 ? index % length : length - 1 - index % length;
    return HeadPosition + QueueDirection * (Space * static_cast<float>(along)) + RowStep * static_cast<float>(row);
}

void GuestQueue::Enqueue(IQueueUp& item) {
    // Behind the last place given out, which after a removal may lie past the count: that place is still taken. Where
    // that would be past the end of the line while there is room in it, those behind a gap step up first.
    const size_t behind = queue.empty() ? 0 : std::max(queue.size(), lastPlace + 1);
    if (behind > queue.size() && behind >= static_cast<size_t>(std::max(Capacity, 0))) {
        std::erase(queue, nullptr);
        RefreshPositions();
    }
    lastPlace = queue.empty() ? 0 : std::max(queue.size(), lastPlace + 1);
    item.SetQueuePosition(Place(lastPlace));
    item.OnEnqueue(*this);
    queue.emplace_back(dynamic_cast<const engine::Owner&>(item), item);
}

IQueueUp* GuestQueue::Dequeue() {
    std::erase(queue, nullptr);
    if (queue.empty()) return nullptr;
    IQueueUp* head = queue.front().Get();
    queue.erase(queue.begin());
    RefreshPositions();
    head->OnDequeue();
    return head;
}

void GuestQueue::RefreshPositions() {
    for (size_t i = 0; i < queue.size(); ++i) queue[i]->SetQueuePosition(Place(i));
    lastPlace = queue.empty() ? 0 : queue.size() - 1;
}

void GuestQueue::RemoveItem(const IQueueUp& item) {
    std::erase_if(queue, [&](const auto& waiting) { return waiting.Get() == &item; });
}

std::vector<IQueueUp*> GuestQueue::GetInnerQueue() const {
    std::vector<IQueueUp*> snapshot;
    for (const auto& waiting : queue) {
        if (waiting) snapshot.push_back(waiting.Get());
    }
    return snapshot;
}
