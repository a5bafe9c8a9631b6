/*
 * Paints small scenes made of known pictures and reads single pixels back. A test writes SVG
 * files, has the bake program turn them into an atlas, starts an app on the result, changes the
 * scene, paints it and compares colours at canvas points. Several drive the atlas directly and
 * prepare texels ahead of the frame that draws them, where the order of calls decides what is
 * still held. The last three paint nothing and check how window, canvas and floor fit together.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/floor/Camera.h"
#include "engine/floor/Sprite.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/AtlasFormat.h"
#include "engine/gfx/Screen.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Snapshot.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Bakes a few pictures of its own, and reads back what is painted with them.
class DrawingTest : public testing::EngineTest {
protected:
    // The origin of each viewBox is the picture's pivot, so Square and Patch lie around their
    // node, while Frame and Stripes extend to its right and downwards.
    DrawingTest() {
        WriteSvg("Square", R"(viewBox="-32 -32 64 64")",
                 R"(<rect x="-32" y="-32" width="64" height="64" fill="#FFF"/>)");
        // Blank but for a red patch above and to the right of the pivot.
        WriteSvg("Patch", R"(viewBox="-100 -100 200 200" data-grey="true")",
                 R"(<rect x="20" y="-60" width="40" height="40" fill="#F00"/>)");
        // The blue begins at 8, inside the slice of 10, so each kept border ends in 2 units of
        // blue.
        WriteSvg("Frame", R"(viewBox="0 0 32 32" data-slice="10 10 10 10")",
                 R"(<rect width="32" height="32" fill="#F00"/><rect x="8" y="8" width="16" height="16" fill="#00F"/>)");
        WriteSvg("Stripes", R"(viewBox="0 0 32 32" data-tile="true")",
                 R"(<rect width="32" height="32" fill="#0F0"/><rect width="16" height="32" fill="#F00"/>)");
    }

    void WriteSvg(const std::string& name, std::string_view attributes, std::string_view shapes) {
        folder.Write("Textures/" + name + ".svg",
                     fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, shapes));
    }

    /// Each of these is more than half of what may be prepared, and together they are larger than the texture.
    static constexpr int kHugeSquares = 8;

    /// Writes "Textures/Huge0" and on, coloured F00, F10 and on, and shows an empty sprite "A" over a square in "B".
    void ShowHugeSquares() {
        // The index becomes the green digit of the fill, so it has to stay below 10 for "#F{}0" to
        // be a colour.
        for (int i = 0; i < kHugeSquares; ++i) {
            WriteSvg(fmt::format("Huge{}", i), R"(viewBox="-330 -330 660 660")",
                     fmt::format(R"(<rect x="-330" y="-330" width="660" height="660" fill="#F{}0"/>)", i));
        }
        Show(R"(<Node name="A"><Sprite/></Node><Node name="B" pos="0 8"><Sprite picture="Textures/Square"/></Node>)");
    }

    // The program gets the folder of sources, then the places for its output and its cache. What
    // it writes to standard error is kept in a file for a test to read, and success is an exit
    // status of 0.
    bool Bake() {
        return std::system(fmt::format("'{0}' '{1}' '{1}/baked' '{1}/cache' 2>'{1}/errors'", ShippedFolder("bake"),
                                       folder.Path())
                               .c_str()) == 0;
    }

    // Pictures must be written before this. It replaces the app with one that opens what was just
    // baked, so tests look up pictures and the atlas only afterwards.
    void Show(std::string_view nodes) {
        ASSERT_TRUE(Bake());
        app.reset();
        app.emplace(
            AppConfig{
                .assetsFolder = folder.Path(), .bakedFolder = folder.Path() + "/baked", .saveFolder = folder.Path()},
            ComponentRegistry{});
        Load(fmt::format(R"(<Node name="Camera"><Camera/></Node>{})", nodes));
        Paint();
    }

    void Paint() { EXPECT_EQ(snapshot.GetRenderer().Render(*app), 1); }

    /// The colour at a canvas point, in the form "F00".
    std::string At(float x, float y) {
        // Each channel is rounded to one hex digit: 0x44 of 0xFF is about 0.267, and times 15 that
        // gives 4.
        const Color color = snapshot.GetRenderer().ReadPixel(Screen::ToWindow({x, y}));
        const auto digit = [](float channel) { return std::lround(channel * 15); };
        return fmt::format("{:X}{:X}{:X}", digit(color.r), digit(color.g), digit(color.b));
    }

    Snapshot snapshot;
};

TEST_F(DrawingTest, ATrimmedPictureKeepsItsPlaceAroundThePivot) {
    Show(R"(<Node name="A"><Sprite picture="Textures/Patch"/></Node>)");
    // Red reaches from 20 to 60 both ways, as y points up on the canvas and down in the SVG. The
    // first two points lie just inside it, the others to its left and above it.
    EXPECT_EQ(At(22, 22) + At(58, 58) + At(17, 40) + At(40, 63), "F00F00000000");

    Sprite& sprite = Scene().Require<Sprite>("A");
    EXPECT_EQ(sprite.picture->Size(), Vec2(200));
    EXPECT_LT(sprite.picture->texelWidth, 100);
    // Mirrored around the pivot, the patch covers -60 to -20 and leaves its old place blank.
    sprite.flipX = true;
    sprite.picture = sprite.picture->grey;
    Paint();
    EXPECT_EQ(At(-40, 40) + At(40, 40), "444000");
}

TEST_F(DrawingTest, AChangedPictureIsBakedAgainAndABrokenOneIsNamed) {
    // Fills the cache with the white square, which the bake in Show must not use again.
    ASSERT_TRUE(Bake());
    WriteSvg("Square", R"(viewBox="-8 -8 16 16")", R"(<circle r="8" fill="#00F"/>)");
    Show(R"(<Node name="A"><Sprite picture="Textures/Square"/></Node>)");
    EXPECT_EQ(At(0, 0), "00F");

    WriteSvg("Square", R"(viewBox="0 0 8 8")", "\n\n<rect <");
    EXPECT_FALSE(Bake());
    EXPECT_THAT(*ReadFile(folder.Path() + "/errors"), testing::HasSubstr("Square.svg: line 3"));
}

TEST_F(DrawingTest, SlicedBordersKeepTheirWidthAndTilesRepeatWithoutSeams) {
    Show(R"(<Node name="Frame"><Sprite picture="Textures/Frame" size="4 2"/></Node>
            <Node name="Tiles" pos="0 4"><Sprite picture="Textures/Stripes" size="1.1 2"/></Node>)");
    // At 64 to the unit the frame is 256 wide. Its red stays 8 wide at either end however far the
    // middle is stretched, so 6 and 250 are red, 10 and 246 blue.
    EXPECT_EQ(At(6, -64) + At(10, -64) + At(246, -64) + At(250, -64), "F0000F00FF00");
    // The stripes repeat every 32 over a width of 70.4: 40 is red again, 68 lies in a third copy
    // that is cut short, and 73 is past the end.
    EXPECT_EQ(At(8, 200) + At(24, 200) + At(40, 200) + At(68, 200) + At(73, 200), "F000F0F00F00000");

    // At 640 / 14.3, about 44.8 to the unit, tiles no longer end on whole pixels. The loop goes
    // down the red stripe, where a seam would show as another colour.
    Camera::Main->viewSize = 14.3f;
    Paint();
    for (float y = 2.1f; y < 3.9f; y += 0.02f) ASSERT_EQ(At(5, y * Camera::Main->PixelsPerUnit()), "F00") << y;
}

TEST_F(DrawingTest, TheFloorIsSortedByOrderThenFeetAndGroupsStayTogether) {
    const auto square = [](const char* color, Vec2 at, int order = 1) {
        return fmt::format(
            R"(<Node name="S" pos="{} {}"><Sprite picture="Textures/Square" color="#{}" order="{}"/></Node>)", at.x,
            at.y, color, order);
    };
    // Red must win in all four columns: at -4 by its lower feet, at -2 by its higher order in
    // spite of its feet, at 0 as the later of two in a group, where neither counts, and at 2
    // because the whole group stands at its own y of 0, behind -0.1, whatever its members have.
    Show(square("FF0000", {-4, -0.1f}) + square("00FF00", {-4, 0.1f}) + square("FF0000", {-2, 0.1f}, 2) +
         square("00FF00", {-2, -0.1f}) + R"(<Node name="Group"><SortingGroup/>)" + square("00FF00", {0, -0.1f}, 5) +
         square("FF0000", {0, 0.1f}) + square("00FF00", {2, -0.3f}, 5) + "</Node>" + square("FF0000", {2, -0.1f}));
    for (const float x : {-256, -128, 0, 128}) EXPECT_EQ(At(x, 0), "F00") << x;
}

TEST_F(DrawingTest, AMaskedGraphicShowsOnlyInsideTheMask) {
    Show(R"(<Node name="Mask"><SpriteMask box="-2 0 2 2"/></Node>
            <Node name="A" rot="45"><Sprite picture="Textures/Square"/></Node>)");
    Scene().Require<Sprite>("A").masked = true;
    Paint();
    // Turned by 45 degrees, the square reaches about 45 along each axis. The first two points are
    // inside it and above the mask's lower edge at 0, the third is below that edge, and the last
    // is beyond the slanted side.
    EXPECT_EQ(At(0, 40) + At(-38, 3) + At(0, -3) + At(30, 30), "FFFFFF000000");

    // Without an active mask a masked graphic disappears; it is not shown whole.
    Scene().Require("Mask").SetActive(false);
    Paint();
    EXPECT_EQ(At(0, 20), "000");
}

TEST_F(DrawingTest, AFullTextureMakesRoomForWhatIsShownNow) {
    ShowHugeSquares();
    for (int i = 0; i < kHugeSquares; ++i) {
        Scene().Require<Sprite>("A").picture = FindPicture(fmt::format("Textures/Huge{}", i));
        Paint();
        EXPECT_EQ(At(0, 0) + At(0, 512), fmt::format("F{}0FFF", i));
    }
}

TEST_F(DrawingTest, APreparedPictureShowsInItsFirstFrameAndAgainOnceItsPageIsEmptied) {
    ShowHugeSquares();
    Atlas& atlas = Atlas::Get();
    const auto huge = [](int i) { return FindPicture(fmt::format("Textures/Huge{}", i)); };
    Texels left;
    atlas.Prepare(*huge(0));
    atlas.Prepare(*huge(1));
    atlas.FinishPreparing();
    EXPECT_FALSE(atlas.TakePrepared(*huge(0), left)) << "the newer preparation pushes the older out";

    // The second round asks again for squares whose room has since gone to others.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kHugeSquares; ++i) {
            atlas.Prepare(*huge(i));
            atlas.FinishPreparing();
            Scene().Require<Sprite>("A").picture = huge(i);
            Paint();
            EXPECT_EQ(At(0, 0) + At(0, 512), fmt::format("F{}0FFF", i)) << "round " << round;
            // In the second round some are still in the texture, and are not filled again.
            if (round == 0) {
                EXPECT_FALSE(atlas.TakePrepared(*huge(i), left)) << "the frame took what was prepared";
            }
        }
    }
}

TEST_F(DrawingTest, APreparedPictureGetsItsRoomBeforeItIsDrawnAndItsFirstFrameReadsNothing) {
    ShowHugeSquares();
    Atlas& atlas = Atlas::Get();
    const std::string texels = folder.Path() + "/baked/" + atlas::kPixelFile;
    // Drawn some frames after they were prepared, or in the frame that gives them room, when the smaller is still
    // waiting to be filled, as the huge square fills that frame's share.
    const struct {
        int framesBefore;
        const char *huge, *small, *colours;
    } cases[] = {{3, "Textures/Huge1", "Textures/Patch", "F10F00"},
                 {0, "Textures/Huge2", "Textures/Patch#grey", "F20444"}};
    for (const auto& drawn : cases) {
        const Picture &huge = *FindPicture(drawn.huge), &small = *FindPicture(drawn.small);
        atlas.Expect(huge);
        atlas.Expect(small);
        atlas.FinishPreparing();
        for (int i = 0; i < drawn.framesBefore; ++i) Paint();
        if (drawn.framesBefore > 0) {
            // They are in the texture already, and what was prepared for them is no longer needed.
            atlas.Forget(huge);
            atlas.Forget(small);
        }

        std::filesystem::copy_file(texels, texels + ".kept", std::filesystem::copy_options::overwrite_existing);
        // Emptied in place, so that the file the atlas holds open has no texels left to read.
        // Removing it instead could leave the open file readable, and the test would prove
        // nothing.
        std::filesystem::resize_file(texels, 0);
        Scene().Require<Sprite>("A").picture = &huge;
        Scene().Require<Sprite>("B").picture = &small;
        Paint();
        // The second point is 40 to the right of and above B, which stands at 8 * 64 = 512, and so
        // lies in the small picture's patch.
        EXPECT_EQ(At(0, 0) + At(40, 552), drawn.colours) << drawn.framesBefore;
        Paint();
        Texels left;
        for (const Picture* picture : {&huge, &small})
            EXPECT_FALSE(atlas.TakePrepared(*picture, left))
                << "once drawn it is no longer held, " << drawn.framesBefore;
        // Into the file that the atlas holds open.
        std::filesystem::copy_file(texels + ".kept", texels, std::filesystem::copy_options::overwrite_existing);
    }
}

TEST_F(DrawingTest, APreparationForgottenBeforeItsTurnToBeFilledIsReadWhenItIsDrawn) {
    ShowHugeSquares();
    Atlas& atlas = Atlas::Get();
    const Picture& patch = *FindPicture("Textures/Patch");
    atlas.Expect(*FindPicture("Textures/Huge1"));
    atlas.Expect(patch);
    atlas.FinishPreparing();
    Paint();
    // The patch has its room by now but not its texels, as the huge square used up that frame's
    // share. Dropping them must not let the room count as filled, or the patch would be drawn
    // empty.
    atlas.Forget(patch);
    Paint();
    Scene().Require<Sprite>("B").picture = &patch;
    Paint();
    EXPECT_EQ(At(40, 552), "F00");
}

TEST_F(DrawingTest, AForgottenPreparationIsDroppedWhetherItWasWaitingInHandOrReady) {
    Show(R"(<Node name="A"><Sprite picture="Textures/Square"/></Node>)");
    Atlas& atlas = Atlas::Get();
    const Picture &patch = *FindPicture("Textures/Patch"), &stripes = *FindPicture("Textures/Stripes");
    Texels texels;
    atlas.Prepare(patch);
    atlas.FinishPreparing();
    atlas.Prepare(stripes);
    // The stripes may be waiting or in hand by now.
    for (const Picture* picture : {&patch, &stripes}) atlas.Forget(*picture);
    // Lets a picture that was in hand come to its end, which must not bring it back.
    atlas.FinishPreparing();
    for (const Picture* picture : {&patch, &stripes}) EXPECT_FALSE(atlas.TakePrepared(*picture, texels));
    atlas.Prepare(stripes);
    atlas.FinishPreparing();
    EXPECT_TRUE(atlas.TakePrepared(stripes, texels)) << "asked for again";
}

TEST_F(DrawingTest, WhatIsPreparedIsCountedOutAsItIsTakenWhateverTheTakerHeldBefore) {
    Show(R"(<Node name="A"><Sprite picture="Textures/Square"/></Node>)");
    Atlas& atlas = Atlas::Get();
    const Picture &patch = *FindPicture("Textures/Patch"), &stripes = *FindPicture("Textures/Stripes");
    // A texture that last filled something larger than all that may be prepared.
    Texels held;
    held.rgba.resize(Atlas::kPreparedBytes);
    atlas.Prepare(patch);
    atlas.FinishPreparing();
    // The count of prepared bytes must fall by the patch's size, not by that of the large buffer
    // handed in. With a wrong count the stripes, prepared first below, could be pushed out by the
    // patch.
    ASSERT_TRUE(atlas.TakePrepared(patch, held));
    for (const Picture* picture : {&stripes, &patch}) {
        atlas.Prepare(*picture);
        atlas.FinishPreparing();
    }
    EXPECT_TRUE(atlas.TakePrepared(stripes, held)) << "both fit";
    EXPECT_TRUE(atlas.TakePrepared(patch, held));
}

TEST_F(DrawingTest, PreparedTexelsAreThoseOnDiskWithTheirHalfSizeLevel) {
    Show(R"(<Node name="A"><Sprite picture="Textures/Square"/></Node>)");
    Atlas& atlas = Atlas::Get();
    for (const char* path : {"Textures/Patch", "Textures/Stripes"}) {
        const Picture& picture = *FindPicture(path);
        atlas.Prepare(picture);
        atlas.FinishPreparing();
        Texels prepared;
        ASSERT_TRUE(atlas.TakePrepared(picture, prepared)) << path;
        EXPECT_FALSE(atlas.TakePrepared(picture, prepared)) << "it is taken once";

        std::vector<uint8_t> read;
        atlas.ReadTexels(picture, read);
        EXPECT_EQ(prepared.rgba, read) << path;
        // The smaller level is written over its own source. Half as wide and half as high, it
        // takes a quarter of the bytes, and the rest is cut off before comparing.
        MakeHalfSize(read, picture.texelWidth, picture.texelHeight, read);
        read.resize(read.size() / 4);
        EXPECT_EQ(prepared.halfSize, read) << path;
    }
    // Half of the green and red stripes' middle row, where each two by two texels are of one colour.
    const Picture& stripes = *FindPicture("Textures/Stripes");
    atlas.Prepare(stripes);
    atlas.FinishPreparing();
    Texels prepared;
    ASSERT_TRUE(atlas.TakePrepared(stripes, prepared));
    // The smaller level is texelHeight / 2 high, so this row is its middle. A quarter and three
    // quarters of the way along it are the middles of the red and the green stripe, at four bytes
    // a texel.
    const int halfWidth = stripes.texelWidth / 2, row = stripes.texelHeight / 4;
    const uint8_t* left = &prepared.halfSize[(row * halfWidth + halfWidth / 4) * 4];
    const uint8_t* right = &prepared.halfSize[(row * halfWidth + halfWidth * 3 / 4) * 4];
    EXPECT_EQ(std::vector(left, left + 4), std::vector<uint8_t>({255, 0, 0, 255}));
    EXPECT_EQ(std::vector(right, right + 4), std::vector<uint8_t>({0, 255, 0, 255}));
}

TEST_F(DrawingTest, TextIsPaintedInItsColoursOverItsOutline) {
    Show(R"(<Node name="Canvas"><Canvas/><Node name="T"><Rect size="400 400"/>
            <Text text="&lt;Color=#ff0000&gt;I" size="200" outline="12" outlineColor="#0000FF"/></Node></Node>)");
    EXPECT_EQ(At(0, 0) + At(-19, 0) + At(19, 0) + At(40, 0), "F0000F00F000");
}

using ViewTest = testing::EngineTest;

TEST_F(ViewTest, TheCanvasGrowsWithTheWindowUpToThreeByFour) {
    const std::pair<Vec2, Vec2> cases[] = {
        {{360, 640}, {720, 1280}}, {{900, 2100}, {720, 1680}}, {{480, 640}, {960, 1280}}, {{1920, 1280}, {960, 1280}}};
    // A narrow window keeps the width of 720 and grows in height: 900 / 720 = 1.25, and 2100 /
    // 1.25 = 1680. A wide one keeps the height of 1280 and grows to 960 at most.
    for (const auto& [window, canvas] : cases) {
        Device::Get().windowSize = window;
        EXPECT_EQ(Screen::Canvas().Size(), canvas);
        EXPECT_EQ(Screen::ToWindow({0, canvas.y / 2}), Vec2(window.x / 2, 0));
    }
    // The window is still the last one, where 480 pixels at either side lie outside the canvas.
    // They swallow the left inset of 100, while 40 at the top and 20 at the bottom come off.
    Device::Get().unsafeInsets = {100, 40, 0, 20};
    EXPECT_EQ(Screen::SafeArea(), (Box{{-480, -620}, {480, 600}}));
}

TEST_F(ViewTest, TheConfinerHoldsTheViewAndCentresOneThatIsTooLarge) {
    Load(R"(<Node name="Camera" pos="50 50"><Camera confiner="0 0 8 30"/></Node>)");
    // The view is 11.25 wide, more than the 8 allowed, so x is the middle, 4. Its height of 20
    // fits, so y stops at 30 - 10 = 20.
    EXPECT_EQ(Camera::Main->Center(), Vec2(4, 20));
    EXPECT_EQ(Camera::Main->ToCanvas({5, 30}), Vec2(64, 640));
    Camera::Main->viewSize = 5;
    // At half the size the view fits both ways, and its top right corner rests in the confiner's.
    EXPECT_EQ(Camera::Main->ToFloor({360, 640}), Vec2(8, 30));
}

TEST_F(ViewTest, ALargerWindowShowsMoreFloorOnTheSideAwayFromTheAnchor) {
    // At the design size, ten units high show x from -5.625 to 5.625.
    const std::pair<Vec2, Box> cases[] = {{{360, 640}, {{-5.625f, -10}, {5.625f, 10}}},
                                          {{480, 640}, {{-5.625f, -10}, {9.375f, 10}}},
                                          {{900, 2100}, {{-5.625f, -16.25f}, {5.625f, 10}}}};
    for (const auto& [window, shown] : cases) {
        Device::Get().windowSize = window;
        // Anchored at the left and the top, the view grows to the right and downwards: 960 / 64 =
        // 15 units from -5.625 end at 9.375, and 1680 / 64 = 26.25 down from 10 end at -16.25.
        Load(R"(<Node name="Camera"><Camera anchor="0 1"/></Node>)");
        EXPECT_EQ(Camera::Main->ToFloor(Screen::Canvas().min), shown.min) << window.x << "x" << window.y;
        EXPECT_EQ(Camera::Main->ToFloor(Screen::Canvas().max), shown.max) << window.x << "x" << window.y;
    }
}

}  // namespace
}  // namespace engine
