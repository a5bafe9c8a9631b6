#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "engine/floor/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"
#include "playtest/Driver.h"
#include "shell/CanvasM.h"

/// How the view moves past a mark of the floor that keeps clear of the HUD, and what else to look at on the way.
struct ViewPastTheHud {
    engine::Vec2 from;
    /// The view's middle goes straight down from `from` to this height, a quarter of a unit at a time.
    float downTo = 0;
    /// Held at each step where given, as the zoom would otherwise let the view go.
    std::optional<float> viewSize;
    /// Called where the mark is hidden, with whether it is the first such look.
    std::function<void(float y, bool first)> whileHidden = [](float, bool) {};
    /// Called where the mark shows.
    std::function<void(float y)> whileShown = [](float) {};
};

/// Moves the view as `way` says and checks the mark at `mark`, drawn as `drawn`: wherever it shows it overlaps no part
/// of the HUD and lies no more than `furthestDrop` below where it rested at the start, and once it has hidden it
/// shows no more further down. Whether it both sank somewhere and hid somewhere.
inline bool SinksOrHidesUnderTheHud(playtest::Driver& game, const engine::Node& mark, const engine::Node& drawn,
                                    const std::function<bool()>& shows, float furthestDrop, const ViewPastTheHud& way) {
    engine::Camera& camera = *engine::Camera::Main;
    const float atRest = mark.Position().y;
    bool sunk = false, hidden = false;
    for (float y = way.from.y; y >= way.downTo; y -= 0.25f) {
        camera.node().SetPosition({way.from.x, y});
        if (way.viewSize) camera.viewSize = *way.viewSize;
        game.Frames(2);
        if (!shows()) {
            way.whileHidden(y, !hidden);
            hidden = true;
            continue;
        }
        EXPECT_FALSE(hidden) << "it shows again further down, at " << y;
        way.whileShown(y);
        const engine::Box box = drawn.Require<engine::Rect>().CanvasBox();
        for (const engine::Box& bar : Varnik::CanvasM::Instance->HudBoxes())
            EXPECT_FALSE(bar.Overlaps(box)) << "under the HUD at " << y;
        const float drop = atRest - mark.Position().y;
        EXPECT_THAT(drop, testing::AllOf(testing::Ge(-0.01f), testing::Le(furthestDrop + 0.01f))) << "at " << y;
        sunk = sunk || drop > 0.01f;
    }
    return sunk && hidden;
}
