#include "demos/debug/LogView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using engine::log::Level;

void LogView::Describe(engine::Fields& fields) {
    fields.Require("line", line_);
    fields("warningColor", warningColor_);
    fields("errorColor", errorColor_);
    fields("newestLast", newestLast_);
}

void LogView::Clear() {
    recorder_.Take();
    node().DestroyChildren();
}

void LogView::Update() {
    const std::vector<engine::log::Line> lines = recorder_.Take();
    if (lines.empty()) return;
    for (const engine::log::Line& line : lines) {
        auto& label = line_.Instantiate<engine::Text>(node());
        if (!newestLast_) label.node().SetAsFirstSibling();
        label.SetText(line.text);
        if (line.level == Level::Warning) label.color = warningColor_;
        if (line.level == Level::Error) label.color = errorColor_;
    }
    while (node().ChildCount() > kLinesKept) node().Child(newestLast_ ? 0 : kLinesKept).Destroy();
    if (auto* list = node().GetInParents<engine::ScrollView>(); list && newestLast_) list->ScrollToEnd();
}
