#include "engine/ui/SortedCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

/// How far a tail or a shadow may stick out of the canvas's rectangle.
constexpr float kOverhang = 32;

}  // namespace

Box SortedCanvas::Bounds() const {
    // The floor measures pictures in pixels around the node, which is itself scaled to pixels.
    const Rect* rect = node().Get<Rect>();
    const Box box = rect ? rect->LocalBox() : Box{};
    return {(box.min - kOverhang) * kPixelsPerUnit, (box.max + kOverhang) * kPixelsPerUnit};
}

void SortedCanvas::Draw(DrawList& list, const Affine&) const {
    if (const Canvas* canvas = node().Get<Canvas>()) Interface::Get().Draw(list, *canvas);
}

}  // namespace engine
