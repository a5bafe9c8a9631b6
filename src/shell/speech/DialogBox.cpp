#include "shell/speech/DialogBox.h"

#include <algorithm>

#include "engine/gfx/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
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
}

void DialogBox::InitDialog(engine::Node& speaker, const std::string& content, float seconds) {
    duration = seconds;
    follow = speaker;
    LateUpdate();
    dialogText->SetKey(content);
    Invoke("close", duration, {this, &DialogBox::close});
}

void DialogBox::TakePlace(std::vector<Box>& taken) {
    const Box upright = body->Require<engine::Rect>().LocalBox(), screen = engine::Screen::Canvas();
    const engine::Affine toCanvas = engine::Canvas::ToCanvas(node());
    const float lean = std::max(upright.max.x - tailMargin, 0.0f);

    // Where it is comes first, so that it does not hop about while it is being read.
    const Vec2 shifts[] = {
        body->LocalPosition(), {},          {-lean / 2, 0}, {lean / 2, 0}, {-lean, 0}, {lean, 0}, {0, rise},
        {-lean, rise},         {lean, rise}};
    for (const Vec2 shift : shifts) {
        const Box place = toCanvas * Box{upright.min + shift, upright.max + shift};
        if (!screen.Contains(place.min) || !screen.Contains(place.max)) continue;
        const Box words{place.min + slack, place.max - slack};
        if (std::ranges::any_of(taken, [&](const Box& other) { return other.Overlaps(words); })) continue;

        body->SetLocalPosition(shift);
        tail->SetLocalPosition({-shift.x, tail->LocalPosition().y});
        taken.push_back(place);
        return fader.Show(node(), true);
    }
    fader.Show(node(), false);
}

void DialogBox::LateUpdate() {
    if (follow) node().SetPosition(follow->Position() + offset);
}

void DialogBox::close() { DialogManager::RemoveDialogBox(*this); }
