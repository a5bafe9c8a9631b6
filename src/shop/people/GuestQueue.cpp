#include "shop/people/GuestQueue.h"

#include "engine/scene/Fields.h"

void GuestQueue::Describe(engine::Fields& fields) {
    fields("QueueDirection", QueueDirection);
    fields.Require("Capacity", Capacity);
    fields("Space", Space);
}

void GuestQueue::Enqueue(IQueueUp& item) {
    item.SetQueuePosition(Place(queue.size()));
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
