#include "app/components/Components.h"

void AddShopComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // In the order of their folders.
}
