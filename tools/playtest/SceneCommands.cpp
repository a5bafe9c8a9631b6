// The commands that look at the scene, or set it up for a look.

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/floor/Camera.h"
#include "engine/floor/Sprite.h"
#include "engine/gfx/Picture.h"
#include "engine/gfx/Screen.h"
#include "engine/rig/Animator.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetGroup.h"
#include "playtest/Commands.h"
#include "playtest/Targets.h"

namespace playtest {

using namespace engine;

namespace {

// Writes the three colour channels as two hex digits apiece and leaves out alpha. Shares are
// clamped first, since a value above 1 would need a third digit; 0.5 gives 127.5, which rounds to
// 128 and prints as 80.
std::string HexOf(Color color) {
    const auto byte = [](float share) { return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

// Answers give places in whole window pixels, though the boxes they come from are canvas pixels.
Json WindowPoint(Vec2 canvasPoint) {
    const Vec2 pixel = Screen::ToWindow(canvasPoint);
    return {{"x", std::lround(pixel.x)}, {"y", std::lround(pixel.y)}};
}

void Targets(const Call& call) {
    // Set to an array at once, so that a screen without targets answers an empty list instead of
    // null.
    Json& targets = call.answer["targets"] = Json::array();
    for (const auto& [node, point] : ReachableTargets()) {
        targets.push_back({{"path", node->Path()}});
        // Merges x and y into the entry, beside its path.
        targets.back().update(WindowPoint(point));
    }
}

// Without a target, texts that are hidden by a clip or off the screen are left out. With one, they
// are listed too, so that a panel can be checked before it is scrolled into view. Empty texts are
// skipped either way.
void Texts(const Call& call) {
    const bool isWholeScreen = call.words.empty();
    Json& texts = call.answer["texts"] = Json::array();
    for (const Text* text : (isWholeScreen ? World::Get().Root() : RequireTarget(call.Word(0))).GetAll<Text>()) {
        if (text->GetText().empty() || (isWholeScreen && !VisibleBoxOf(text->node()))) continue;
        texts.push_back({{"path", text->node().Path()},
                         {"text", text->GetText()},
                         {"size", Rounded(text->DrawnSize())},
                         {"lines", text->Lines()},
                         {"overflow", text->Overflows()},
                         {"missingGlyphs", text->MissingGlyphs()}});
    }
}

void CountSounds(const Call& call) {
    // Voices that play at volume 0 do not count.
    const auto isHeard = [](const Audio::Voice& voice) { return voice.Volume() > 0; };
    call.answer["count"] = std::ranges::count_if(Audio::Get().Voices(), isHeard);
}

// The fields up to "children" are present for any node; the rest appear just when the node has the
// component they come from, so an expectation on a missing one finds no value. Note that x and y
// are the node's own position, while "window" is the middle of its box, and the two differ when
// the box is off centre.
void DescribeNode(const Call& call) {
    const Node& node = RequireTarget(call.Word(0));
    Json& answer = call.answer;
    answer["path"] = node.Path();
    answer["x"] = Rounded(node.Position().x);
    answer["y"] = Rounded(node.Position().y);
    answer["scale"] = Rounded(node.Scale().x);
    answer["window"] = WindowPoint(BoxOf(node).Center());
    answer["width"] = Rounded(BoxOf(node).Size().x);
    answer["height"] = Rounded(BoxOf(node).Size().y);
    answer["children"] = node.ChildCount();
    if (const auto* text = node.Get<Text>()) {
        answer["text"] = text->GetText();
        answer["color"] = HexOf(text->color);
    }
    if (const auto* graphic = node.Get<Graphic>()) answer["alpha"] = Rounded(graphic->Alpha());
    if (const auto* group = node.Get<WidgetGroup>()) answer["groupAlpha"] = Rounded(group->Alpha());
    if (const auto* control = node.Get<Control>()) answer["interactable"] = control->interactable;
    if (const auto* toggle = node.Get<Toggle>()) answer["isOn"] = toggle->IsOn();
    if (const auto* sprite = node.Get<Sprite>()) answer["picture"] = sprite->picture ? sprite->picture->path : "";
    // Comes after the sprite, so its picture is the one reported if a node has both.
    if (const auto* image = node.Get<Image>()) {
        answer["picture"] = image->picture ? image->picture->path : "";
        answer["fill"] = Rounded(image->fill);
        answer["grey"] = image->grey;
    }
    // GetAll also searches below the node, so a rig held deeper down is found; with several, the
    // first one's clip is given.
    if (const auto rigs = node.GetAll<Animator>(); !rigs.empty()) answer["clip"] = rigs.front()->CurrentClip();
}

/// The pictures and texts at or below the target that the window's edges cut off, where no clip hides them anyway.
void Outside(const Call& call) {
    const Box window = Screen::Canvas();
    Json& cut = call.answer["outside"] = Json::array();
    RequireTarget(call.Word(0)).ForEachActive([&](const Node& node) {
        const auto* graphic = node.Get<Graphic>();
        const auto* text = node.Get<Text>();
        // What draws nothing cannot look cut off: nodes without a graphic, fully transparent ones
        // and empty texts.
        if (!graphic || graphic->Alpha() <= 0 || (text && text->GetText().empty())) return;
        const Box box = ClippedBoxOf(node);
        // Clips have already hidden these completely; a box outside its clip comes back with a
        // negative size.
        if (box.Size().x <= 0 || box.Size().y <= 0) return;
        // Allows for rounding at the edges: if the window ends at 1080, a box that reaches 1080.4
        // passes and one that reaches 1081 is listed. A box that lies wholly beyond the window is
        // listed as well.
        constexpr float kSlack = 0.5f;
        if (glm::all(glm::greaterThanEqual(box.min, window.min - kSlack)) &&
            glm::all(glm::lessThanEqual(box.max, window.max + kSlack)))
            return;
        // Canvas y grows upwards and window y downwards, so the top edge in the window comes from
        // the box's max.y.
        const Vec2 topLeft = Screen::ToWindow({box.min.x, box.max.y});
        const Vec2 bottomRight = Screen::ToWindow({box.max.x, box.min.y});
        cut.push_back({{"path", node.Path()},
                       {"left", std::lround(topLeft.x)},
                       {"top", std::lround(topLeft.y)},
                       {"right", std::lround(bottomRight.x)},
                       {"bottom", std::lround(bottomRight.y)}});
    });
}

// Without words it just reports where the camera is. The size can be left out, which keeps the
// present one. The answer is read after the move and gives the camera's centre, not the numbers
// that were asked for. Needs a main camera.
void Look(const Call& call) {
    Camera& camera = *Camera::Main;
    if (!call.words.empty()) {
        camera.node().SetPosition(call.Pair(0));
        camera.viewSize = static_cast<float>(call.NumberOr(1, camera.viewSize));
    }
    call.answer["x"] = Rounded(camera.Center().x);
    call.answer["y"] = Rounded(camera.Center().y);
}

void Spawn(const Call& call) {
    const Prefab prefab(call.Word(0));
    if (!prefab) throw std::runtime_error("there is no template " + call.Word(0));
    // "-" stands for no parent, so that a position can follow: "spawn Coin - 3,4" places the node
    // without one.
    Node& node =
        prefab.Instantiate(call.words.size() > 1 && call.Word(1) != "-" ? &RequireTarget(call.Word(1)) : nullptr);
    if (call.words.size() > 2) node.SetPosition(call.Pair(2));
    // Lets one frame pass, so that the next command sees the node after the game has had a turn
    // with it.
    call.driver.Frames(1);
}

void LoadScene(const Call& call) {
    World::Get().LoadScene(call.Word(0));
    // A frame runs before the command answers, so later commands do not look at a scene that has
    // yet to have its first one.
    call.driver.Frames(1);
}

}  // namespace

void AddSceneCommands(CommandTable& table) {
    // Answers 0 when nothing matches, where commands built on RequireTarget would fail.
    table["count"] = {"TARGET", [](const Call& call) { call.answer["count"] = FindTargets(call.Word(0)).size(); }};
    table["nodes"] = {"", [](const Call& call) { call.answer["count"] = World::Get().Root().GetAll<Node>().size(); }};
    table["node"] = {"TARGET", DescribeNode};
    table["targets"] = {"", Targets};
    table["outside"] = {"TARGET", Outside};
    table["texts"] = {"[TARGET]", Texts};
    table["sounds"] = {"", CountSounds};
    table["shot"] = {"FILE", [](const Call& call) { call.answer["drawCalls"] = call.driver.Shot(call.Word(0)); }};
    table["look"] = {"[X,Y] [SIZE]", Look};
    table["spawn"] = {"TEMPLATE [PARENT|-] [X,Y]", Spawn};
    table["scene"] = {"NAME", LoadScene};
}

}  // namespace playtest
