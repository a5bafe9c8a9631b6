#include "app/components/Components.h"

void AddPanelComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // In the order of their folders.
}
