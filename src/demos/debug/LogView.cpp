#include "demos/debug/LogView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using engine::log::Level;

namespace {

/// Lowers the top of the list's viewport to the top of the oldest entry that fits below it whole, so that the list,
/// kept at its end, shows no entry cut in half at the top.
void ShowWholeEntries(engine::ScrollView& list) {
    engine::Layout::Settle();
    engine::Node& content = list.Content();
    const float room = engine::Rect::Of(list.node()).Size().y;
    const engine::Box all = engine::Rect::Of(content).CanvasBox();
    float shown = 0;  // From the top of that entry down to the end.
    for (engine::Node* entry : content.Children()) {
        shown = engine::Rect::Of(*entry).CanvasBox().max.y - all.min.y;
        if (shown <= room) break;
    }
    engine::Rect::Of(*content.Parent()).SetMargin({0, std::max(0.0f, room - shown), 0, 0});
}

}  // namespace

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
    if (auto* list = node().GetInParents<engine::ScrollView>(); list && newestLast_) {
        ShowWholeEntries(*list);
        list->ScrollToEnd();
    }
}
