#include "demos/menu/DemoTab.h"

#include "demos/menu/DemoMenu.h"
#include "engine/scene/Fields.h"

void DemoTab::Describe(engine::Fields& fields) {
    fields.Require("demo", demo_);
    fields.Require("hint", hint_);
}

void DemoTab::OnPointerClick() {
    if (auto* menu = node().GetInParents<DemoMenu>()) menu->Show(demo_, hint_);
}
