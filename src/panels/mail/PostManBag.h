#pragma once

#include "engine/core/Callback.h"

struct Product;

namespace engine {
class Button;
class Image;
struct Picture;
}  // namespace engine

/// One of the postman's three slots. It holds one unit that has left the bag, and a tap gives that back.
class PostManBag : public engine::Owner {
public:
    /// `onReturned` runs after a tap has emptied the slot.
    void Init(engine::Image& icon, const engine::Picture* plugIcon, engine::Action onReturned);

    void SetProduct(const Product& product, int area);
    /// Null while the slot is empty.
    const Product* GetProduct() const { return item; }
    /// Where the unit in the slot came from.
    int GetProducingArea() const { return producingArea; }

    void OnClick();
    /// Puts the unit, if there is one, back into the bag.
    void ReturnItem();
    /// Empties the slot and gives nothing back.
    void Reset();

private:
    void Show(const engine::Picture* picture);

    const engine::Picture* PlugIcon = nullptr;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Button> itemBtn;
    const Product* item = nullptr;
    int producingArea = -1;
    engine::Action refresh;
};
