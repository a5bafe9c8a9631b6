/*
 * Checks how a rig poses one small arm. Most tests start a clip, let time pass with Wait or
 * Advance, and then ask where the coin in the hand is, which picture it shows or which callbacks
 * ran. The fixture writes the arm's file before it loads the scene whose node reads it, so each
 * test begins with the same rig, not yet playing. Tests that need other bones write a further file
 * and switch to it with SetData.
 */
#include "engine/rig/Rig.h"

#include <gmock/gmock.h>

#include "engine/core/Fault.h"
#include "engine/gfx/Picture.h"
#include "engine/rig/Rigs.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Set up, the coin lies at (30, 0): 10 along x to the arm and 20 more to the hand. The slot itself
// has no offset, but the loved look adds (0, 5) in the hand's own axes.
constexpr std::string_view kArm = R"(<Rig>
  <Bone name="arm" parent="root" pos="10 0"/>
  <Bone name="hand" parent="arm" pos="20 0"/>
  <Slot name="coin" bone="hand" picture="Textures/Drops/Silver"/>
  <Skin name="default"><Set slot="coin" as="loved" picture="Textures/Drops/Prestige" pos="0 5"/></Skin>
  <Skin name="rich"><Set slot="coin" picture="Textures/Drops/Gold"/></Skin>
  <Clip name="rest" length="1"/>
  <Clip name="raise" length="1"><Turn bone="arm" ease="linear" keys="0: 0; 1: 90"/></Clip>
  <Clip name="reach" length="1"><Move bone="hand" keys="0: 40 0"/></Clip>
  <Clip name="conjure" like="raise"><Show slot="coin" keys="0.2: loved; 0.6: none"/></Clip>
</Rig>)";

struct RigTest : testing::EngineTest {
    RigTest() {
        folder.Write("Rigs/Arm.xml", kArm);
        Load(R"(<Node name="Arm"><Rig data="Rigs/Arm"/></Node>)");
        rig = Scene().Require<Rig>("Arm");
    }

    // Takes the last piece of the pose, so the coin's slot has to stay last in a rig that is asked
    // this way. The piece is a copy, which later poses leave as it was.
    Puppet::Piece Coin() const { return rig->Pose().back(); }
    bool CoinIsAt(Vec2 point) const { return Distance(Coin().transform.origin, point) < 1; }
    Action Note(const char* text) {
        return {&Scene(), [this, text] { notes.emplace_back(text); }};
    }

    Ref<Rig> rig;
    std::vector<std::string> notes;
};

TEST_F(RigTest, BonesCarryTheirChildrenAndTracksAddUp) {
    rig->Play("raise");
    Wait(0.5);
    // Halfway, the arm is turned 45 degrees, and 20 * cos 45 is 14.1, so the hand is at (10 +
    // 14.1, 14.1).
    EXPECT_TRUE(CoinIsAt({24.1f, 14.1f}));
    Wait(2);
    EXPECT_TRUE(CoinIsAt({10, 20}));

    rig->Loop("reach", {}, 1);
    Wait(0.5);
    // Track 0 holds its last key, an arm that points straight up. Track 1 adds its move along that
    // arm: 20 + 40 gives y = 60.
    EXPECT_TRUE(CoinIsAt({10, 60}));
    EXPECT_TRUE(rig->Bounds().Contains(rig->PosedBounds().max));
    rig->Stop(1);
    Wait(0.5);
    EXPECT_TRUE(CoinIsAt({10, 20}));
}

TEST_F(RigTest, ANewClipFadesInOverTheOld) {
    rig->Loop("rest");
    Wait(0.5);
    rig->Loop("reach");
    // A new clip begins without weight. Halfway through the fade it has half, so its move of 40
    // counts as 20 and x is 50.
    EXPECT_TRUE(CoinIsAt({30, 0}));
    rig->Advance(Animator::kCrossFade / 2);
    EXPECT_TRUE(CoinIsAt({50, 0}));
    rig->Advance(Animator::kCrossFade);
    EXPECT_TRUE(CoinIsAt({70, 0}));
}

TEST_F(RigTest, QueuedClipsFollowAndEveryPassCompletes) {
    rig->timeScale = 2;
    rig->Play("rest", Note("replaced"));
    rig->Play("raise", Note("raised"));
    rig->QueueLoop("reach", Note("reached"));
    Wait(1.7);
    // At double speed, 1.7 seconds make 3.4 of clip time: raise ends at 1, and reach completes
    // passes at 2 and 3. The clip that raise replaced is not reported.
    EXPECT_THAT(notes, ElementsAre("raised", "reached", "reached"));
    EXPECT_EQ(rig->CurrentClip(), "reach");

    rig->node().SetActive(false);
    Wait(2);
    EXPECT_EQ(notes.size(), 3u);
    EXPECT_THROW(rig->Play("juggle"), std::out_of_range);
}

TEST_F(RigTest, ACallbackMayStartAnotherTrackAndDestroyTheRig) {
    const auto end = [this] {
        // The rig is still at work on track 0 when this runs: it gains a clip on track 5 and then
        // loses its node.
        rig->Loop("reach", {}, 5);
        rig->node().Destroy();
    };
    rig->Loop("rest", {&Scene(), end});
    Wait(3);
    EXPECT_FALSE(rig);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(RigTest, SkinsAndClipsChooseThePicture) {
    rig->SetSkin("rich");
    rig->Play("conjure");
    EXPECT_EQ(Coin().picture->Name(), "Gold");
    Wait(0.4);
    // The rich skin has no loved look, so the default skin's is used.
    EXPECT_EQ(Coin().picture->Name(), "Prestige");
    // The hand is at (26.2, 11.8), and (0, 5) turned by 36 degrees adds (-2.9, 4.0).
    EXPECT_TRUE(CoinIsAt({23.2f, 15.8f})) << "where the look is placed on the hand, which the arm turns 36 degrees";
    Wait(0.4);
    EXPECT_EQ(Coin().picture, nullptr);
}

TEST_F(RigTest, ARigBuildsOnItsBase) {
    // The new hand replaces the base's, while the default skin adds to the base's and does not
    // hide it. The sleeve goes before the coin, so that Coin still finds the coin last.
    folder.Write("Rigs/Long.xml", R"(<Rig base="Rigs/Arm">
        <Bone name="hand" parent="arm" pos="50 0"/>
        <Slot name="sleeve" bone="arm" before="coin"/>
        <Skin name="default"><Set slot="coin" color="#FF0000"/></Skin></Rig>)");
    rig->SetData("Rigs/Long");
    EXPECT_TRUE(CoinIsAt({60, 0}));
    EXPECT_EQ(Coin().picture->Name(), "Silver");

    rig->Play("conjure");
    Wait(0.4);
    EXPECT_EQ(Coin().picture->Name(), "Prestige");
    EXPECT_EQ(Coin().color, (Color{1, 0, 0, 1}));
}

TEST_F(RigTest, APoseIsWorkedOutAgainWhenTheRigPlaysOnOrChanges) {
    folder.Write("Rigs/Long.xml", R"(<Rig base="Rigs/Arm"><Bone name="hand" parent="arm" pos="50 0"/></Rig>)");
    rig->Loop("raise");
    Wait(0.2);
    // The changes run in turn on one rig, each on top of those before. Asking for the coin first
    // leaves a finished pose behind, which would be returned again if the change did not put it
    // out of date.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"playing on", [&] { rig->Advance(0.2f); }},
        {"a clip starting again", [&] { rig->Loop("raise"); }},
        {"a skin", [&] { rig->SetSkin("rich"); }},
        {"a rig", [&] { rig->SetData("Rigs/Long"); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const Puppet::Piece before = Coin();
        change();
        const Puppet::Piece after = Coin();
        EXPECT_TRUE(after.transform.origin != before.transform.origin || after.picture != before.picture);
    }
}

TEST_F(RigTest, OneSlotIsPosedAsTheWholeRigPosesIt) {
    folder.Write("Rigs/Walker.xml", R"(<Rig>
      <Bone name="body" parent="root" pos="0 30" rot="10"/>
      <Bone name="head" parent="body" pos="0 20" scale="1.1 0.9"/>
      <Bone name="leg" parent="root" pos="5 0"/>
      <Slot name="boot" bone="leg" picture="Textures/Drops/Gold"/>
      <Slot name="face" bone="head" picture="Textures/Drops/Silver" pos="3 4" rot="15"/>
      <Skin name="default"><Set slot="face" as="glad" picture="Textures/Drops/Prestige"/></Skin>
      <Clip name="walk" length="1">
        <Move bone="body" keys="0: 0 0; 0.5: 2 3; 1: 0 0"/><Turn bone="head" keys="0: 0; 1: 30"/>
        <Turn bone="leg" keys="0: 0; 1: -40"/><Fade slot="face" keys="0: 1; 1: 0.5"/>
      </Clip>
      <Clip name="nod" length="0.8"><Scale bone="head" keys="0: 1 1; 0.8: 1.2 0.8"/>
        <Show slot="face" keys="0.3: glad"/></Clip>
    </Rig>)");
    rig->SetData("Rigs/Walker");
    const size_t face = rig->Data().FindSlot("face").value();
    const auto wholeFace = [&] { return *std::ranges::find(rig->Pose(), face, &Puppet::Piece::slot); };
    const auto expectAlike = [&](const char* moment) {
        SCOPED_TRACE(moment);
        // The slot is asked for before the whole pose: afterwards the answer could come from that
        // pose, and the comparison would prove nothing. The values must be equal exactly, with no
        // tolerance.
        const Puppet::Piece alone = rig->PoseSlot(face), whole = wholeFace();
        EXPECT_EQ(alone.transform.x, whole.transform.x);
        EXPECT_EQ(alone.transform.y, whole.transform.y);
        EXPECT_EQ(alone.transform.origin, whole.transform.origin);
        EXPECT_EQ(alone.picture, whole.picture);
        EXPECT_EQ(alone.color, whole.color);
        // Once the whole rig is posed, its answer is the slot's too.
        EXPECT_EQ(rig->PoseSlot(face).transform.origin, whole.transform.origin);
    };
    expectAlike("set up");
    rig->Loop("walk");
    Wait(0.3);
    expectAlike("walking");
    rig->Play("nod", {}, 1);
    rig->Advance(0.05f);
    expectAlike("starting to nod");
    rig->Advance(0.4f);
    expectAlike("nodding");
    rig->Loop("nod");
    rig->Advance(Animator::kCrossFade / 2);
    expectAlike("fading from walking");
}

TEST_F(RigTest, AMalformedFileNamesItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Bone name="a" parent="tail"/>)", "'tail' has not been declared"},
        {R"(<Bone name="arm" parent="hand"/>)", "declared before"},
        {R"(<Slot name="a" bone="arm" picture="Textures/None"/>)", "no picture"},
        {R"(<Slot name="a" bone="arm" tint="1"/>)", "no attribute 'tint'"},
        {R"(<Clip name="a"/>)", "length"},
        {R"(<Clip name="a" length="1"><Turn bone="arm" keys="1: 0; 0: 5"/></Clip>)", "must rise"},
        {R"(<Clip name="a" length="1"><Show slot="coin" keys="0: hated"/></Clip>)", "neither a look"},
        {R"(<Joint/>)", "cannot hold <Joint>"},
    };
    int count = 0;
    for (const auto& [element, complaint] : cases) {
        const std::string path = "Rigs/Bad" + std::to_string(++count);
        // The element stands on the second line, hence the 2 in the expected message. The base
        // supplies the arm, hand and coin that the cases name.
        folder.Write(path + ".xml", "<Rig base=\"Rigs/Arm\">\n" + element + "</Rig>");
        EXPECT_THAT([&] { Rigs::Get().Find(path); }, testing::ThrowsMessage<FatalError>(testing::AllOf(
                                                         HasSubstr(path + ".xml:2"), HasSubstr(complaint))));
    }

    folder.Write("Rigs/Circle.xml", R"(<Rig base="Rigs/Circle"/>)");
    EXPECT_THROW(Rigs::Get().Find("Rigs/Circle"), FatalError);
}

}  // namespace
}  // namespace engine
