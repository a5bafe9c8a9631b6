#include "demos/debug/LogView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

using engine::log::Level;

void LogView::Describe(engine::Fields& fields) {
    fields.Require("line", line_);
    fields("warningColor", warningColor_);
    fields("errorColor", errorColor_);
}

void LogView::Update() {
    for (const engine::log::Line& line : recorder_.Take()) {
        auto& label = line_.Instantiate<engine::Text>(node());
        label.node().SetAsFirstSibling();
        label.SetText(line.text);
        if (line.level == Level::Warning) label.color = warningColor_;
        if (line.level == Level::Error) label.color = errorColor_;
    }
    while (node().ChildCount() > kLinesKept) node().Child(kLinesKept).Destroy();
}
