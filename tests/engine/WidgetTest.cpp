/*
 * Loads small node trees from markup, feeds them mouse, wheel, touch and key input, and checks
 * layout, text sizes, press routing and what the widgets report. Show puts the widgets into a
 * canvas, and At and BoxAt find them by their path below it. Tap and Swipe run the frames their
 * input needs, while a test that changes the layout runs one before it reads boxes. Boxes are
 * measured from the middle of the canvas, with y pointing up.
 */
#include <gmock/gmock.h>

#include "engine/gfx/DrawList.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetGroup.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Widgets : public testing::EngineTest, public Owner {
protected:
    void Show(std::string_view widgets, std::string_view floor = "") {
        Load(fmt::format("{}<Node name='Canvas'><Canvas/>{}</Node>", floor, widgets));
    }

    template <class T = Node>
    static T& At(const std::string& path) {
        return Scene().Require<T>("Canvas/" + path);
    }
    static Box BoxAt(const std::string& path) { return At<Rect>(path).CanvasBox(); }

    void Watch(Button& button) {
        button.onClick += {this, [this, &button] { clicks.push_back(button.node().Name()); }};
    }

    /// All within one frame, as a quick finger and a slow machine would have it.
    void Tap(Vec2 point) {
        Input::Get().MoveMouse(point);
        Input::Get().SetMouseButton(true);
        Input::Get().SetMouseButton(false);
        Frames(2);
    }

    // The press gets a frame at its starting point before the first move, and the end point gets
    // one before the release. From -150 to 50 the finger passes -110, -70, -30 and 10.
    void Swipe(Vec2 from, Vec2 to) {
        Input::Get().MoveMouse(from);
        Input::Get().SetMouseButton(true);
        for (int step = 1; step <= 5; ++step) {
            Frames(1);
            Input::Get().MoveMouse(Lerp(from, to, static_cast<float>(step) / 5));
        }
        Frames(1);
        Input::Get().SetMouseButton(false);
        Frames(1);
    }

    /// A list 400 high of entries 100 high.
    ScrollView& ShowList(int entries) {
        std::string rows;
        for (int i = 0; i < entries; ++i)
            rows += fmt::format("<Node name='{}'><Rect size='300 100'/><Image/><Button/></Node>", i);
        // The column makes the content as high as its entries, so it can scroll by 100 for each
        // entry less the 400 of the list: 600 for ten entries.
        Show(
            "<Node name='List'><Rect size='300 400'/><ScrollView/><Node name='Viewport'><Node name='Content'>"
            "<Rect anchor='FillTop' pivot='Top'/><Column fit='Height'/>" +
            rows + "</Node></Node></Node>");
        for (Button* entry : Scene().GetAll<Button>()) Watch(*entry);
        return At<ScrollView>("List");
    }

    std::vector<std::string> clicks;
};

TEST_F(Widgets, AnchorsFollowTheScreen) {
    Show(R"(<Node name="Bar" pos="0 -10"><Rect anchor="FillTop" pivot="Top" size="0 100" margin="20 0 40 0"/>
              <Node name="Plain"><Node name="Icon" pos="-30 0"><Rect anchor="Right" size="60"/></Node></Node></Node>)");
    // The canvas reaches from -360 to 360 and up to 640. The margins take 20 on the left and 40 on
    // the right, and the offset of -10 puts the top at 630.
    EXPECT_EQ(BoxAt("Bar"), (Box{{-340, 530}, {320, 630}}));
    Device::Get().windowSize = {960, 1280};
    Frames(1);
    // The canvas is now 960 wide, so the bar ends at 480 - 40 = 440 and the icon is centred 30 to
    // the left of that. Plain has no Rect and passes on the box of its parent.
    EXPECT_EQ(BoxAt("Bar/Plain/Icon"), (Box{{380, 550}, {440, 610}}));
}

TEST_F(Widgets, NestedLayoutsFollowTheirChildrenAndWords) {
    Show(R"(<Node name="Column"><Column fit="Both" spacing="10" padding="5"/>
              <Node name="Price"><Row fit="Both" spacing="4"/>
                <Node name="Coin"><Rect size="40"/></Node><Node name="Amount"><Text fit="Both" text="5" size="20"/></Node></Node>
              <Node name="Grid"><Rect size="110 0"/><Grid spacing="10" fit="Height"/>
                <Node name="A"><Rect size="50"/></Node><Node name="B"><Rect size="50"/></Node>
                <Node name="C"><Rect size="50"/></Node></Node></Node>)");
    // The width is the grid's 110 and twice the padding of 5. The height is 40 for the price, 10
    // between, 110 for two rows of the grid and again 10 of padding.
    EXPECT_EQ(At<Rect>("Column").Size(), Vec2(120, 170));
    EXPECT_EQ(BoxAt("Column/Grid/C"), (Box{{-55, -80}, {-5, -30}}));

    At("Column/Grid/A").SetActive(false);
    At<Text>("Column/Price/Amount").SetText("123456789012345");
    Frames(1);
    // With A off, B and C share one row. The column is then 110 high, and its content ends at -50.
    EXPECT_EQ(BoxAt("Column/Grid/C"), (Box{{5, -50}, {55, 0}}));
    EXPECT_GT(At<Rect>("Column").Size().x, 150);
    EXPECT_EQ(BoxAt("Column/Price/Coin").min.x, BoxAt("Column").min.x + 5);
    EXPECT_FALSE(At<Text>("Column/Price/Amount").Overflows());
}

TEST_F(Widgets, TextsOfOneSizeGroupShrinkTogether) {
    Show(R"(<Node name="Bar"><TextSizes/>
              <Node name="Short"><Rect size="100 30"/><Text text="Cut" size="20" sizeGroup="Labels"/></Node>
              <Node name="Long"><Rect size="100 30"/><Text text="Haarschnitte" size="20" sizeGroup="Labels"/></Node>
              <Node name="Price"><Rect size="100 30"/><Text text="12" size="20" sizeGroup="Prices"/></Node></Node>
            <Node name="Alone"><Rect size="100 30"/><Text text="Cut" size="20" sizeGroup="Labels"/></Node>)");
    const auto drawn = [](const std::string& path) { return At<Text>(path).DrawnSize(); };
    // FittedSize is what the text needs by itself, DrawnSize the smallest that any text of its
    // group needs while it is on.
    const float shrunk = At<Text>("Bar/Long").FittedSize();
    ASSERT_LT(shrunk, 19);
    EXPECT_FLOAT_EQ(drawn("Bar/Short"), shrunk);
    EXPECT_FLOAT_EQ(drawn("Bar/Long"), shrunk);
    EXPECT_FLOAT_EQ(drawn("Bar/Price"), 20) << "another group";
    EXPECT_FLOAT_EQ(drawn("Alone"), 20) << "outside the group's node";

    // No frame runs between these changes and the checks, so DrawnSize has to be right as soon as
    // it is asked for.
    At("Bar/Long").SetActive(false);
    EXPECT_FLOAT_EQ(drawn("Bar/Short"), 20) << "a text that is off does not count";
    At("Bar/Long").SetActive(true);
    At("Alone").SetParent(At("Bar"));
    EXPECT_FLOAT_EQ(drawn("Bar/Alone"), shrunk);
    At<Text>("Bar/Long").SetText("Cuts");
    EXPECT_FLOAT_EQ(drawn("Bar/Short"), 20);
    EXPECT_FALSE(At<Text>("Bar/Alone").Overflows());
}

TEST_F(Widgets, ATextLeavesItsSizeGroupWhereverItStandsAmongTheOthers) {
    Show(R"(<Node name="Bar"><TextSizes/>
              <Node name="A"><Rect size="100 30"/><Text text="Cut" size="20" sizeGroup="Labels"/></Node>
              <Node name="B"><Rect size="100 30"/><Text text="Cut" size="20" sizeGroup="Labels"/></Node>
              <Node name="C"><Rect size="100 30"/><Text text="Cut" size="20" sizeGroup="Labels"/></Node>
              <Node name="Long"><Rect size="100 30"/><Text text="Haarschnitte" size="20" sizeGroup="Labels"/></Node>
            </Node>)");
    const float shrunk = At<Text>("Bar/Long").FittedSize();
    ASSERT_LT(shrunk, 19);
    // The first to leave is not the last to come, and the long one leaves from where it then stands.
    At("Bar/A").SetActive(false);
    EXPECT_FLOAT_EQ(At<Text>("Bar/B").DrawnSize(), shrunk);
    At("Bar/Long").SetActive(false);
    EXPECT_FLOAT_EQ(At<Text>("Bar/B").DrawnSize(), 20);
    // It is already off and so has left the group before it is destroyed. Had its size lingered
    // there, the texts below would be drawn smaller than 20.
    At("Bar/Long").Destroy();
    At("Bar/A").SetActive(true);
    At("Bar/C").SetActive(false);
    At("Bar/C").SetActive(true);
    for (const char* path : {"Bar/A", "Bar/B", "Bar/C"}) EXPECT_FLOAT_EQ(At<Text>(path).DrawnSize(), 20) << path;
}

TEST_F(Widgets, TheTopMostTakerGetsThePressAndTheFloorComesLast) {
    Show(
        R"(<Node name="Button"><Rect size="100"/><Button/><Node name="Badge" pos="60 0"><Rect size="40"/><Image/></Node></Node>
            <Node name="Speech"><Rect size="300"/><Image takesPresses="false"/></Node>
            <Node name="Cover" active="false"><Rect anchor="Fill"/><Image alpha="0"/></Node>)",
        R"(<Node name="Camera" pos="5 0"><Camera/></Node><Node name="Chair" pos="5 0"><Collider size="4 4"/></Node>
            <Node name="Over"><Canvas space="Floor"/><Node name="Bubble"><Rect size="64"/><Button/></Node></Node>)");
    const auto reached = [](Vec2 point) {
        const Node* node = Pointer::TargetAt(point).node;
        return node ? node->Name() : "";
    };
    Scene().Require("Over/Bubble").SetPosition({4, 0});
    // The points tried here all lie within Speech, which lets presses through. At 70 only the
    // badge is hit, and as it has no button of its own, the press goes to its parent.
    EXPECT_EQ(reached({-40, 0}), "Button");
    EXPECT_EQ(reached({70, 0}), "Button");
    // Bubble and Chair overlap here, and the canvas on the floor goes before the collider. At -100
    // only the chair is left, and -140 misses both.
    EXPECT_EQ(reached({-90, 0}), "Bubble");
    EXPECT_EQ(reached({-100, 0}), "Chair");
    EXPECT_EQ(reached({-140, 0}), "");

    At("Cover").SetActive(true);
    // An image with an alpha of 0 still takes presses, except where its filter refuses them: at 40
    // the press falls through to the button.
    At<Image>("Cover").pressFilter = [](Vec2 point) { return point.x < 0; };
    EXPECT_EQ(reached({-40, 0}), "Cover");
    EXPECT_EQ(reached({40, 0}), "Button");
}

TEST_F(Widgets, AButtonClicksOnlyForAWholeTapThatItMayActOn) {
    Show(R"(<Node name="Window"><Node name="Buy"><Rect size="100"/><Button/></Node></Node>)");
    auto& buy = At<Button>("Window/Buy");
    Watch(buy);
    // One drag starts on the button and ends beside it, the other does the reverse. A click needs
    // both ends on the button.
    Swipe({0, 0}, {200, 0});
    Swipe({200, 0}, {0, 0});
    buy.interactable = false;
    Tap({});
    buy.interactable = true;
    // The button must not act, but the press still stops here, so the pointer counts as being over
    // the UI.
    WidgetGroup::Of(At("Window")).presses = WidgetGroup::Presses::Swallow;
    Tap({});
    EXPECT_TRUE(Pointer::IsPointerOverUI());
    EXPECT_THAT(clicks, ElementsAre());

    WidgetGroup::Of(At("Window")).presses = WidgetGroup::Presses::Act;
    for (const Platform platform : {Platform::Desktop, Platform::Android}) {
        Device::Get().platform = platform;
        Tap({});
    }
    EXPECT_THAT(clicks, ElementsAre("Buy", "Buy"));
}

TEST_F(Widgets, ADragScrollsAndGlidesWithoutPressingAndComesToRestWithinTheList) {
    const ScrollView& list = ShowList(10);
    Swipe({0, -150}, {0, 50});
    EXPECT_NEAR(list.Content().LocalPosition().y, 240, 40);
    Wait(3);
    // However far the glide would carry the list, it stops at the largest offset, 1000 - 400.
    EXPECT_EQ(list.Content().LocalPosition().y, 600);
    Tap({0, 250});  // An entry is there, but outside the viewport.
    Tap({0, -150});
    // At an offset of 600 the list shows entries 6 to 9, and -150 lies in the lowest of them. The
    // swipe itself has clicked nothing.
    EXPECT_THAT(clicks, ElementsAre("9"));

    Input::Get().TurnWheel(100);
    Frames(1);
    EXPECT_EQ(list.Content().LocalPosition().y, 0);
    At<ScrollView>("List").scrolls = false;
    Swipe({0, -150}, {0, 50});
    EXPECT_EQ(list.Content().LocalPosition().y, 0);
}

TEST_F(Widgets, ALongListDrawsOnlyWhatShows) {
    ShowList(300);
    DrawList list;
    app->Draw(list);
    // Four entries of four vertices each fill the list. The lower bound keeps the test from
    // passing when nothing is drawn, and the upper one leaves room for a few more pictures.
    EXPECT_LT(list.Vertices().size(), 12 * 4);
    EXPECT_GE(list.Vertices().size(), 4 * 4);
}

TEST_F(Widgets, OneTabIsAlwaysOn) {
    Show(R"(<Node name="Tabs"><ToggleGroup/><Row/>
              <Node name="A"><Rect size="100"/><Toggle isOn="true"/></Node>
              <Node name="B"><Rect size="100"/><Toggle on="Mark"/><Node name="Mark"/></Node></Node>)");
    for (Toggle* tab : Scene().GetAll<Toggle>())
        tab->onValueChanged +=
            {this, [this, tab](bool on) { clicks.push_back(tab->node().Name() + (on ? "+" : "-")); }};
    EXPECT_FALSE(At("Tabs/B/Mark").IsActive());
    // The row is centred, so B lies around 50. The second tap would switch off the only tab that
    // is on, so it changes and reports nothing. A reports its end before B its start.
    Tap({50, 0});
    Tap({50, 0});
    EXPECT_THAT(clicks, ElementsAre("A-", "B+"));
    EXPECT_TRUE(At("Tabs/B/Mark").IsActive());
}

TEST_F(Widgets, ASliderFollowsTheFingerToItsEnd) {
    Show(R"(<Node name="Slider"><Rect size="200 40"/><Image/><Slider max="10" wholeNumbers="true" fill="."/></Node>)");
    // The slider runs from -100 to 100, so -42 is 58 of 200, or 2.9 of 10, which rounds to 3.
    Tap({-42, 0});
    EXPECT_FLOAT_EQ(At<Image>("Slider").fill, 0.3f);
    Swipe({0, 0}, {300, 200});
    EXPECT_EQ(At<Slider>("Slider").Value(), 10);
}

TEST_F(Widgets, TypingEditsWholeCharactersInOrderWhileFocused) {
    Show(R"(<Node name="Name"><Rect size="200 60"/><TextInput maxLength="3"/><Node name="Text"><Text/></Node></Node>)");
    Tap({});
    // Text and keys arrive within one frame and must keep their order: the fourth character is
    // over the limit, two are deleted, and only then is there room for the ş. A backspace removes
    // a whole character, here three bytes.
    Input::Get().Type("理发店啊");
    Input::Get().PressKey(Key::Backspace);
    Input::Get().PressKey(Key::Backspace);
    Input::Get().Type("ş");
    Tap({300, 300});
    Frames(4);
    Input::Get().Type("x");
    Frames(1);
    EXPECT_EQ(At<Text>("Name/Text").GetText(), "理ş");
}

TEST_F(Widgets, APinchDoesNotTapTheFloor) {
    struct Chair : Component {
        void OnPointerUp() override { ++taps; }
        int taps = 0;
    };
    Load(R"(<Node name="Camera"><Camera/></Node><Node name="Chair"><Collider size="4 4"/></Node>)");
    const Chair& chair = Scene().Require("Chair").Add<Chair>();
    // Both fingers go down before either is lifted, which makes this a pinch and not two taps.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        for (const int finger : {1, 2}) Input::Get().SendTouch({finger, {finger * 20, 0}, phase});
    }
    Frames(3);
    EXPECT_EQ(chair.taps, 0);
    // Proves that the chair can be tapped at all and that the pinch leaves nothing behind to block
    // it.
    Tap({});
    EXPECT_EQ(chair.taps, 1);
}

TEST_F(Widgets, AFingerIsSeenInEveryPhaseHoweverQuickItIs) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended})
        Input::Get().SendTouch({7, {phase == TouchPhase::Began ? 0 : 50, 0}, phase});
    std::vector<TouchPhase> seen;
    // A frame runs before each look, and each phase lasts for one frame although all three were
    // sent at once. The bound of 9 ends the loop should the touch never go away.
    for (Frames(1); !Input::Touches().empty() && seen.size() < 9; Frames(1)) seen.push_back(Input::Touches()[0].phase);
    EXPECT_THAT(seen, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
}

}  // namespace
}  // namespace engine
