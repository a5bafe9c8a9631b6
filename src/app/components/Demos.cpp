#include "app/components/Components.h"
#include "demos/debug/DebugConsole.h"
#include "demos/debug/DebugItem.h"
#include "demos/debug/DebugPanel.h"
#include "demos/debug/LogView.h"
#include "demos/features/CubeRun.h"
#include "demos/features/DemoStubs.h"
#include "demos/features/InvokeAndCoroutineFeatureTest.h"
#include "demos/features/MySpinetests.h"
#include "demos/features/ScheduleTest.h"
#include "demos/menu/DemoMenu.h"
#include "demos/menu/DemoTab.h"
#include "demos/misc/ListJsonTest.h"
#include "demos/misc/RegexpTest.h"
#include "demos/misc/miscTests.h"
#include "demos/misc/rxnet.h"
#include "demos/queries/LinqTests.h"
#include "demos/stage/Cube.h"
#include "demos/tasks/AsyncAwaitTest.h"
#include "demos/tasks/MutithreadingTests.h"

void AddDemoComponents(engine::ComponentRegistry& registry) {
    // In the order of their folders.
    registry.Add<DebugConsole>();
    registry.Add<DebugItem>();
    registry.Add<DebugPanel>();
    registry.Add<LogView>();
    registry.Add<CubeRun>();
    registry.Add<ChangeSkinPart>();
    registry.Add<ExpressionTreeTest>();
    registry.Add<MessageBrokerTestPub>();
    registry.Add<MessageBrokerTestSub>();
    registry.Add<Photo>();
    registry.Add<InvokeAndCoroutineFeatureTest>();
    registry.Add<MySpinetests>();
    registry.Add<ScheduleTest>();
    registry.Add<DemoMenu>();
    registry.Add<DemoTab>();
    registry.Add<ListJsonTest>();
    registry.Add<RegexpTest>();
    registry.Add<miscTests>();
    registry.Add<rxnet>();
    registry.Add<linqTest::LinqTests>();
    registry.Add<Cube>();
    registry.Add<AsyncAwaitTest>();
    registry.Add<MutithreadingTests>();
}
