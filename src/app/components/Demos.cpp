#include "app/components/Components.h"

void AddDemoComponents([[maybe_unused]] engine::ComponentRegistry& registry) {
    // In the order of their folders.
}
