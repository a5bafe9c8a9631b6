#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Roster.h"
#include "engine/core/Service.h"

namespace engine {

class DrawList;
class FloorGraphic;
class Node;
class SortingGroup;
class SpriteMask;

/// Draws what the main camera sees of the floor, from the back to the front.
class Floor : public Service<Floor> {
public:
    void Draw(DrawList& list);

    Roster<FloorGraphic> graphics;
    std::unordered_map<const Node*, const SortingGroup*> groups;
    std::vector<const SpriteMask*> masks;

private:
    struct Item {
        const FloorGraphic* graphic;
        Affine toCanvas;
    };

    /// An item's turn. Sorting moves only these.
    struct Place {
        int order;
        float height;
        uint64_t serial;
        size_t item;
    };

    const SortingGroup* GroupOf(const Node& node) const;
    bool IsBefore(const Place& a, const Place& b) const;
    void DrawItem(DrawList& list, const Item& item, const Affine& floorToCanvas) const;

    std::vector<Item> items_;
    std::vector<Place> places_;
};

}  // namespace engine
