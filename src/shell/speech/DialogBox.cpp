/*
 * Keeps a speech bubble over its speaker and finds where its body can lie with its words
 * uncovered. InitDialog ties the bubble to the speaker and sets the timer that ends it. Follow
 * then moves the node, while the body shifts within it and the tail leans back towards the
 * speaker. ForEachPlace lists the candidate places, which Reach merges into one box and TakePlace
 * scores. The outlines in `said` carry over from one bubble's TakePlace to the next, so the order
 * of those calls decides who gets the better spot.
 */
#include "shell/speech/DialogBox.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <glm/common.hpp>

#include "engine/gfx/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetGroup.h"
#include "shell/speech/DialogManager.h"
#include "shell/widgets/Multilingual.h"

using engine::Box;
using engine::Vec2;

void DialogBox::Describe(engine::Fields& fields) {
    fields.Require("dialogText", dialogText);
    fields("offset", offset);
    fields.Require("body", body);
    fields.Require("tail", tail);
    fields("tailMargin", tailMargin);
    fields("rise", rise);
    fields("slack", slack);
    fields("edgeMargin", edgeMargin);
}

void DialogBox::InitDialog(engine::Node& speaker, const std::string& content, float seconds) {
    duration = seconds;
    follow = speaker;
    // Puts the bubble over its speaker at once, which needs `follow` to be set first.
    LateUpdate();
    dialogText->SetKey(content);
    Invoke("close", duration, {this, &DialogBox::close});
}

template <class Visit>
void DialogBox::ForEachPlace(Visit&& visit) const {
    const Box upright = body->Require<engine::Rect>().LocalBox(), whole = engine::Screen::Canvas();
    const Box screen{whole.min + edgeMargin, whole.max - edgeMargin};
    const engine::Affine toCanvas = engine::Canvas::ToCanvas(node());
    // With a lean of 40, the shifts after the current place and zero are -20, 20, -40 and 40, then
    // 0, -40 and 40 raised by `rise`.
    const float lean = Lean();

    // Where it is comes first, so that it does not hop about while it is being read.
    const Vec2 shifts[] = {
        body->LocalPosition(), {},          {-lean / 2, 0}, {lean / 2, 0}, {-lean, 0}, {lean, 0}, {0, rise},
        {-lean, rise},         {lean, rise}};
    const Box tailNow = tail->Require<engine::Rect>().CanvasBox();
    const Vec2 tailOffsetNow = TailOffset(body->LocalPosition());
    for (Vec2 shift : shifts) {
        Box place = toCanvas * Box{upright.min + shift, upright.max + shift};
        // Beside an edge of the window it slides in, however far that is.
        if (const float inward = place.InwardX(screen); inward != 0) {
            // The distance is in canvas pixels but the shift in the node's units, so the two
            // widths scale it: 10 pixels inward, for a body 200 wide that shows 100 wide, gives
            // 10.5 * 200 / 100 = 21. The extra half pixel keeps rounding from failing the test
            // below.
            shift.x += (inward + std::copysign(0.5f, inward)) * upright.Size().x / place.Size().x;
            place = toCanvas * Box{upright.min + shift, upright.max + shift};
        }
        // Height is not corrected, so a place too high or too low is dropped.
        if (!screen.Contains(place.min) || !screen.Contains(place.max)) continue;
        const Vec2 moved = TailOffset(shift) - tailOffsetNow;
        const Vec2 tailMoved = toCanvas.x * moved.x + toCanvas.y * moved.y;
        const Outline outline{place, {tailNow.min + tailMoved, tailNow.max + tailMoved}};
        if (!visit(shift, outline, Box{place.min + slack, place.max - slack})) return;
    }
}

Vec2 DialogBox::TailOffset(Vec2 shift) const {
    const float lean = Lean();
    // With a lean of 40, a shift of -20 gives -20 + 20 = 0, the tail still at the speaker; a shift
    // of 60 gives 60 - 40 = 20, the tail dragged along.
    return {shift.x + std::clamp(-shift.x, -lean, lean), shift.y};
}

// The floor of zero keeps the bounds of std::clamp in order when the margin exceeds the body's
// half.
float DialogBox::Lean() const { return std::max(body->Require<engine::Rect>().LocalBox().max.x - tailMargin, 0.0f); }

std::optional<Box> DialogBox::Reach() const {
    std::optional<Box> reach;
    ForEachPlace([&](Vec2, const Outline&, const Box& words) {
        reach = reach ? Box{glm::min(reach->min, words.min), glm::max(reach->max, words.max)} : words;
        return true;
    });
    return reach;
}

void DialogBox::TakePlace(std::span<const Box> taken, std::vector<Outline>& said, std::span<const Box> faces) {
    std::optional<std::pair<Vec2, Outline>> best;
    std::ptrdiff_t fewestFaults = 0;
    ForEachPlace([&](Vec2 shift, const Outline& place, const Box& words) {
        const auto covers = [&](const Box& other) { return other.Overlaps(words); };
        if (std::ranges::any_of(taken, covers)) return true;
        // Rims may tuck under each other's. A tail that lies on another bubble is a fault, but a face covered is a
        // worse one.
        std::ptrdiff_t faults = 0;
        for (const Outline& other : said) {
            if (other.body.Overlaps(words)) return true;
            // Adds at most one for each bubble, so a place whose tail crosses one bubble (1) beats
            // a place that covers one face (2).
            faults +=
                other.tail.Overlaps(place.body) || other.tail.Overlaps(place.tail) || place.tail.Overlaps(other.body);
        }
        faults += 2 * std::ranges::count_if(faces, covers);
        if (!best || faults < fewestFaults) {
            best.emplace(shift, place);
            fewestFaults = faults;
        }
        return fewestFaults != 0;
    });
    // Nothing is added to `said` here, so a bubble without a place blocks no other.
    if (!best) return fader.Show(node(), false);

    const auto& [shift, place] = *best;
    const float lean = Lean();
    body->SetLocalPosition(shift);
    // The tail keeps to the body, as near its speaker as it can.
    tail->SetLocalPosition({std::clamp(-shift.x, -lean, lean), tail->LocalPosition().y});
    said.push_back(place);
    fader.Show(node(), true);
}

bool DialogBox::Covers(const Box& box) const {
    const auto shown = Shown();
    return shown && shown->Overlaps(box);
}

std::optional<Box> DialogBox::Shown() const {
    // Asks the alpha and not the fader's state, so a bubble that is still fading out counts as
    // shown.
    if (engine::WidgetGroup::Of(const_cast<engine::Node&>(node())).Alpha() <= 0) return std::nullopt;
    return body->Require<engine::Rect>().CanvasBox();
}

bool DialogBox::Strays(std::span<const Box> hud) const {
    if (!fader.IsShown()) return false;
    const Box place = body->Require<engine::Rect>().CanvasBox(), screen = engine::Screen::Canvas();
    const Box words{place.min + slack, place.max - slack};
    return !screen.Contains(place.min) || !screen.Contains(place.max) ||
           std::ranges::any_of(hud, [&](const Box& part) { return part.Overlaps(words); });
}

void DialogBox::HideIfPlaceless() {
    if (!fader.IsShown()) fader.HideAtOnce(node());
}

void DialogBox::Follow() {
    // Once `follow` is empty, the bubble stays where it was.
    if (follow) node().SetPosition(follow->Position() + offset);
}

void DialogBox::LateUpdate() { Follow(); }

void DialogBox::close() { DialogManager::RemoveDialogBox(*this); }
