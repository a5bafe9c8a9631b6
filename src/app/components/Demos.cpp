#include "app/components/Components.h"
#include "demos/debug/DebugConsole.h"
#include "demos/debug/DebugItem.h"
#include "demos/debug/DebugPanel.h"
#include "demos/debug/LogView.h"

void AddDemoComponents(engine::ComponentRegistry& registry) {
    // In the order of their folders.
    registry.Add<DebugConsole>();
    registry.Add<DebugItem>();
    registry.Add<DebugPanel>();
    registry.Add<LogView>();
}
