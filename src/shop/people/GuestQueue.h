#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "shop/people/IQueueUp.h"

/// A station's waiting line. Its head stands on its node, and each place lies `Space` further along
/// `QueueDirection`. With a `RowLength`, the line turns back after that many places, one `RowStep` further on,
/// so that the last of a row and the first of the next stand close together.
class GuestQueue : public engine::Component {
public:
    /// Also when the line is full. The item goes to the place behind the last one given out, so never onto one that
    /// someone behind a removed item still stands on; where that place lies past `Capacity` while the line has room,
    /// the others first step up to close its gaps.
    void Enqueue(IQueueUp& item);
    /// Takes the head, or null, and moves the others up.
    IQueueUp* Dequeue();
    /// The others keep their places until the next `Dequeue`, and the item is not told.
    void RemoveItem(const IQueueUp& item);

    bool IsQueueFull() const { return QueueCount() >= Capacity; }
    int QueueCount() const { return static_cast<int>(queue.size()); }
    /// A snapshot, head first.
    std::vector<IQueueUp*> GetInnerQueue() const;

    /// Where the one of `index` in line stands, 0 at the head.
    engine::Vec2 Place(size_t index) const;

    int Capacity = 0;

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override { HeadPosition = node().Position(); }
    void RefreshPositions();

    engine::Vec2 QueueDirection{1, 0};
    float Space = 1;
    /// Places a row; 0 keeps the line straight.
    int RowLength = 0;
    engine::Vec2 RowStep{};
    engine::Vec2 HeadPosition{};
    std::vector<engine::Ref<IQueueUp>> queue;
    /// The index of the last place given out.
    size_t lastPlace = 0;
};
