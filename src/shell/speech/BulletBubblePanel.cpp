/*
 * Spawns onlookers' comments at random heights, lets a tween carry each one left until it is
 * destroyed, and decides which may be seen. Spawning does not look at how many there are;
 * ChooseShown, run every 0.2 seconds, picks the readable few and fades the rest out. Update
 * separately hides the whole layer while the guide's mark is active.
 */
#include "shell/speech/BulletBubblePanel.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Utf8.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetGroup.h"
#include "shell/guide/GuideManager.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;
using engine::Random;

namespace {

/// Comments start in a band around its x and below its y.
constexpr engine::Vec2 startV3{600, 400};
// Start x runs from 600 - 200 = 400 to 600 + 200 = 800, and start y from 0 to 400 - 50 = 350.
constexpr float kBandHalfWidth = 200;
constexpr float kBandHeight = startV3.y - 50;
constexpr float kEndX = -500;
constexpr float kLingerSeconds = 0.1f;
constexpr double kChooseInterval = 0.2;

engine::Box BoxOf(const BulletBubbleItem& item) { return item.node().Require<engine::Rect>().CanvasBox(); }

// Counts only the bytes that begin a character, so one that takes three bytes in UTF-8 counts
// once.
ptrdiff_t CountCharacters(std::string_view utf8) { return std::ranges::count_if(utf8, engine::StartsCharacter); }

}  // namespace

void BulletBubbleItem::SetInfo(const std::string& text) {
    info = text;
    node().Require<Multilingual>("BulletBubbleTxt").SetKey(text);
}

void BulletBubblePanel::Describe(engine::Fields& fields) {
    fields("mostShown", mostShown);
    fields("leftMargin", leftMargin);
    fields("rightMargin", rightMargin);
}

void BulletBubblePanel::Awake() {
    UIManagers::Instance->BulletBubblePanel = this;
    InvokeRepeating("ChooseShown", 0, kChooseInterval, {this, &BulletBubblePanel::ChooseShown});
}

void BulletBubblePanel::ChooseShown() {
    // Those that are being read stay; the newest fill what room is left.
    std::vector<BulletBubbleItem*> comments = node().GetAll<BulletBubbleItem>();
    std::ranges::reverse(comments);
    // Room is given out in this order, so comments already shown are tried before hidden ones:
    // with mostShown 3 and two that stay, one newcomer at most gets in.
    std::ranges::stable_partition(comments, [](const BulletBubbleItem* item) { return item->fader.IsShown(); });

    const engine::Box screen = engine::Screen::Canvas();
    const float leftEdge = screen.min.x + leftMargin, rightEdge = screen.max.x - rightMargin;
    std::vector<const BulletBubbleItem*> shown;
    for (BulletBubbleItem* item : comments) {
        const engine::Box place = BoxOf(*item);
        // One that is seen drifts on to the left, and so stays whole until it fades.
        const bool inWhole = place.min.x > leftEdge && (item->fader.IsShown() || place.max.x <= rightEdge);
        // Only comments admitted earlier in this pass are compared, so of two that overlap or
        // share a line the first in order wins.
        const bool hasRoom =
            std::ssize(shown) < mostShown && inWhole && std::ranges::none_of(shown, [&](const BulletBubbleItem* other) {
                return other->Info() == item->Info() || BoxOf(*other).Overlaps(place);
            });
        item->fader.Show(item->node(), hasRoom);
        if (hasRoom) shown.push_back(item);
    }
}

/// Comments keep out of the way of whatever the guide points at.
void BulletBubblePanel::Update() {
    const GuidePanel& overlay = *GuideManager::Instance->GuidePanel;
    // Only the group's alpha changes; the comments drift on underneath and ChooseShown keeps
    // running.
    engine::WidgetGroup::Of(node()).SetAlpha(overlay.mark->node().IsActive() ? 0 : 1);
}

void BulletBubblePanel::SpawnBubbleAdron(int group) {
    const int odds = DataManager::Instance->GetBulletBubbleOdds(group);
    if (odds == -1) return;
    const std::string line = DataManager::Instance->GetBulletBubbleStr(odds);
    // An empty line or a single character spawns nothing.
    if (CountCharacters(line) < 2) return;
    for (int count = Random::Int(1, 2); count > 0; --count) SpawnBubble(line);
}

void BulletBubblePanel::SpawnBubble(const std::string& info) {
    auto& item = engine::Prefab("Prefabs/UI/BulletBubbleItem").Instantiate<BulletBubbleItem>(node());
    item.SetInfo(info);

    engine::Node& comment = item.node();
    const engine::Vec2 start{Random::Float(startV3.x - kBandHalfWidth, startV3.x + kBandHalfWidth),
                             Random::Float(0, kBandHeight)};
    // From 10 to 49.9 seconds: a comment from x 600 has 1100 units to go, so it moves at 110 units
    // a second at the fastest.
    const float seconds = static_cast<float>(Random::Int(100, 499)) * 0.1f;
    comment.SetLocalPosition(start);
    using namespace engine::tween;
    Sequence(comment, {MoveLocal(comment, {kEndX, start.y}, seconds).SetEase(engine::Ease::Linear),
                       Delay(comment, kLingerSeconds)})
        .OnComplete({&comment, &engine::Node::Destroy});
}
