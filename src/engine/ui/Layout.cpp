/*
 * Places a node's children in rows of cells, from the top down. A change queues the layout once
 * through `Invalidate`, and `Interface` later calls `Arrange`, which collects the entries,
 * measures the content, fits the rectangle to it if asked and then positions each child. The
 * subclasses supply the number of columns and the size of a cell.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Reflect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Interface.h"

namespace engine {

void Layout::Invalidate() {
    // The flag keeps a layout from being queued twice; `Arrange` clears it first, so a change
    // during arranging can queue it again.
    if (node().IsActive() && !std::exchange(isQueued_, true)) Interface::Get().Queue(*this);
}

void Layout::Settle() { Interface::Get().Settle(); }

Box Layout::InnerBox() const {
    const Box box = rect().LocalBox();
    // Padding runs left, top, right, bottom, while y points up: the bottom one is added to `min`
    // and the top one taken from `max`.
    return {box.min + Vec2{padding_.x, padding_.w}, box.max - Vec2{padding_.z, padding_.y}};
}

Vec2 Layout::Fitted(Fit fit, Vec2 size, Vec2 content) {
    return {fit == Fit::Width || fit == Fit::Both ? content.x : size.x,
            fit == Fit::Height || fit == Fit::Both ? content.y : size.y};
}

Layout* Layout::Of(const Node& node) {
    for (const auto& component : node.Components()) {
        // Exact types only, so a class derived from one of these would not be found.
        if (IsExactly<Row>(*component) || IsExactly<Column>(*component) || IsExactly<Grid>(*component))
            return static_cast<Layout*>(component.get());
    }
    return nullptr;
}

void Layout::Describe(Fields& fields) {
    fields("spacing", spacing_);
    fields("padding", padding_);
    fields("fit", fit_);
    Rect::ReadPoint(fields, "align", align_);
}

void Layout::Arrange() {
    isQueued_ = false;
    entries_.clear();
    for (size_t i = 0; i < node().ChildCount(); ++i) {
        Rect* child = node().Child(i).IsActiveSelf() ? node().Child(i).Get<Rect>() : nullptr;
        if (child && !child->IsLoose()) entries_.push_back(child);
    }

    const size_t count = entries_.size();
    // An empty layout must not ask `Columns`, which may look at the first entry. The result has to
    // be at least 1, or the loops over rows would not advance.
    const size_t columns = count == 0 ? 1 : Columns(count, InnerBox().Size().x);
    const auto rowAt = [&](size_t first) {
        return std::span(entries_).subspan(first, std::min(columns, count - first));
    };
    const auto sizeOf = [&](std::span<Rect*> row) {
        // Starting at minus one spacing cancels the extra one: two cells of 100 with spacing 10
        // give -10 + 110 + 110 = 210.
        Vec2 size{-spacing_.x, 0};
        for (size_t column = 0; column < columns; ++column) {  // A short row still spans every column.
            // Missing cells count as wide as the last one, so a short last row is aligned like a
            // full one.
            const Vec2 cell = CellOf(*row[std::min(column, row.size() - 1)]);
            size = {size.x + cell.x + spacing_.x, std::max(size.y, cell.y)};
        }
        return size;
    };

    Vec2 content{};
    for (size_t first = 0; first < count; first += columns) {
        const Vec2 row = sizeOf(rowAt(first));
        content = {std::max(content.x, row.x), content.y + row.y + (first > 0 ? spacing_.y : 0)};
    }
    // Must come before `room` is read, since it changes the rectangle.
    if (fit_ != Fit::None) {
        const Vec2 padding{padding_.x + padding_.z, padding_.y + padding_.w};
        rect().SetSize(Fitted(fit_, rect().Size(), content + padding));
    }

    const Box room = InnerBox();
    // With align 1 the content starts at the top, with 0 it rests on the bottom. In a room 100
    // high, content of 60 with align 0.5 starts 20 below the top.
    float top = room.max.y - (room.Size().y - content.y) * (1 - align_.y);
    for (size_t first = 0; first < count; first += columns) {
        const Vec2 row = sizeOf(rowAt(first));
        Vec2 corner{room.min.x + (room.Size().x - row.x) * align_.x, top - row.y};
        for (Rect* child : rowAt(first)) {
            const Vec2 cell{CellOf(*child).x, row.y};
            // Shares out the free space in the cell by `align_`; subtracting the box's `min` turns
            // a lower left corner into the position of the node's origin.
            child->node().SetAnchorPoint(corner + (cell - child->Size()) * align_ - child->LocalBox().min);
            corner.x += cell.x + spacing_.x;
        }
        top -= row.y + spacing_.y;
    }
}

void Grid::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("columns", columns_);
    fields("cell", cell_);
}

size_t Grid::Columns(size_t count, float width) const {
    if (columns_ > 0) return static_cast<size_t>(columns_);
    const float step = CellOf(*entries_.front()).x + spacing_.x;
    // A row of n cells has n - 1 spacings, so one is added to the width: 320 wide with cells of
    // 100 and spacing 10 gives 330.01 / 110, so 3. The 0.01 keeps rounding from losing a column.
    // Without a positive step, everything goes into one row.
    return step > 0 ? static_cast<size_t>(std::max(1.0f, (width + spacing_.x + 0.01f) / step)) : count;
}

// Like `Columns`, but without needing any entries; if the cell has no width it answers 1.
size_t Grid::ColumnsIn(float width) const {
    if (columns_ > 0) return static_cast<size_t>(columns_);
    const float step = cell_.x + spacing_.x;
    return step > 0 ? static_cast<size_t>(std::max(1.0f, (width + spacing_.x + 0.01f) / step)) : 1;
}

std::optional<float> Grid::WholeRowsHeight(float around, float room) const {
    float cell = cell_.y;
    // Without a set cell height the first child that would be an entry lends its own, read from
    // the node so that no earlier `Arrange` is needed.
    for (size_t i = 0; cell <= 0 && i < node().ChildCount(); ++i) {
        const Rect* child = node().Child(i).IsActiveSelf() ? node().Child(i).Get<Rect>() : nullptr;
        if (child && !child->IsLoose()) cell = child->Size().y;
    }
    if (cell <= 0) return {};
    // The next row would begin a spacing below the last, which is where the view ends.
    const float rowHeight = cell + spacing_.y;
    const float top = Padding().y;
    // With rows of 100 + 10, top padding 20, nothing around and room for 400, 380 / 110 gives 3
    // whole rows and a height of 350. One row is the least, even where it does not fit.
    return around + top + std::max(1.0f, std::floor((room - around - top) / rowHeight)) * rowHeight;
}

// Without a set cell the first entry's size serves for all, so `entries_` must not be empty then.
Vec2 Grid::CellOf(const Rect&) const { return cell_ != Vec2{} ? cell_ : entries_.front()->Size(); }

}  // namespace engine
