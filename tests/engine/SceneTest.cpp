/*
 * Drives scenes through the EngineTest fixture and judges many of them by `calls`, the shared list
 * to which a Probe adds its node's name and the hook it got. Load builds a scene from XML text and
 * also runs a first frame, so tests often empty the list before the part they measure. Through
 * onUpdate and onDestroy a test can act in the middle of a hook, for instance to destroy nodes
 * while the scene is going through them. Other tests compare revisions, addresses, field values or
 * error messages.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Cross };

// Outlives each test, so the fixture's constructor empties it.
std::vector<std::string> calls;

/// Notes each hook that it gets.
struct Probe : Component {
    // The names given here are the attributes that XML may set. Another name is refused, as
    // 'colour' is in ABadFileNamesItselfAndTheLine.
    void Describe(Fields& fields) override {
        fields("size", size);
        fields("mood", mood);
        fields("friends", friends);
    }
    void Note(const char* hook) { calls.push_back(node().Name() + hook); }
    void Awake() override { Note(".Awake"); }
    void Start() override { Note(".Start"); }
    // The note comes before the action, so whatever the action causes is listed after it. An
    // action that was left unset does nothing.
    void Update() override {
        Note(".Update");
        onUpdate();
    }
    void OnDestroy() override {
        Note(".Destroy");
        onDestroy();
    }

    int size = 0;
    Mood mood = Mood::Calm;
    std::vector<Ref<Probe>> friends;
    Action onUpdate, onDestroy;
};

/// Counts its frames through hooks that nobody else may call.
class Hidden : public Component {
public:
    int frames = 0;

private:
    void Update() override { ++frames; }
    void LateUpdate() override { ++frames; }
};

// Overrides no hook itself, so its frames are counted only if the overrides that it inherits are
// noticed.
struct Heir : Hidden {};

/// Each overrides one hook of a component's start and frames, and counts its calls.
struct OnlyStart : Component {
    void Start() override { ++calls; }
    // Within the struct this hides the list of the same name.
    int calls = 0;
};
struct OnlyUpdate : Component {
    void Update() override { ++calls; }
    int calls = 0;
};
struct OnlyLateUpdate : Component {
    void LateUpdate() override { ++calls; }
    int calls = 0;
};

/// A component of about `size` bytes.
template <size_t size>
struct Padded : Component {
    std::array<char, size> bytes{};
};

struct SceneTest : testing::EngineTest {
    // Components has to be static: it runs before the base class, and so the fixture, is built.
    SceneTest() : EngineTest(Components()) { calls.clear(); }

    // Registering a type lets XML name it. The other component types here are added from code with
    // Add, which works without an entry.
    static ComponentRegistry Components() {
        ComponentRegistry registry;
        registry.Add<Probe, Hidden>();
        return registry;
    }
};

TEST_F(SceneTest, EveryAwakeComesBeforeAnyStartAndSleepersWaitUntilSwitchedOn) {
    Load(
        R"(<Node name="A"><Probe/><Node name="B"><Probe/></Node></Node><Node name="C" active="false"><Probe/></Node>)");
    // C is inactive and gets no hook, not even Awake. The exchange empties the list for the next
    // part.
    EXPECT_THAT(std::exchange(calls, {}),
                ElementsAre("A.Awake", "B.Awake", "A.Start", "B.Start", "A.Update", "B.Update"));

    Scene().Require("A").SetActive(false);
    Scene().Require("C").SetActive(true);
    Frames(1);
    // B is silent too, since switching off A stops the branch below it. C catches up on Awake and
    // Start and gets its Update in the same frame.
    EXPECT_THAT(calls, ElementsAre("C.Awake", "C.Start", "C.Update"));
}

TEST_F(SceneTest, ABranchsRevisionsFollowItsMakeUpAndWhereItsNodesLie) {
    // D gives B a sibling to go behind. Without it, putting B last would change nothing.
    Load(R"(<Node name="A"><Node name="B"><Node name="C"/></Node><Node name="D"/></Node><Node name="E"/>)");
    Node &a = Scene().Require("A"), &b = a.Require("B"), &c = b.Require("C"), &e = Scene().Require("E");
    const Node* const nodes[] = {&a, &b, &c, &e};
    // Whose `BranchRevision` and whose `BranchMoveRevision` a change gives a new value, of A, B, C and E in turn.
    struct Case {
        const char* change;
        std::function<void()> make;
        std::vector<bool> reshaped, moved;
    };
    // Each case builds on those before it: F is added by the first and destroyed by the fourth,
    // and C lies under E from the fifth on.
    const Case cases[] = {
        {"a child added", [&] { c.AddChild("F"); }, {1, 1, 1, 0}, {1, 1, 1, 0}},
        {"a component added", [&] { c.Add<Probe>(); }, {1, 1, 1, 0}, {1, 1, 1, 0}},
        {"put last", [&] { b.SetAsLastSibling(); }, {1, 0, 0, 0}, {1, 0, 0, 0}},
        {"destroyed", [&] { c.Require("F").Destroy(); }, {1, 1, 1, 0}, {1, 1, 1, 0}},
        {"moved to another parent", [&] { c.SetParent(e); }, {1, 1, 0, 1}, {1, 1, 0, 1}},
        {"switched off", [&] { b.SetActive(false); }, {0, 0, 0, 0}, {1, 1, 0, 0}},
        {"switched off again", [&] { b.SetActive(false); }, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"moved",
         [&] {
             c.SetPosition({3, 4});
         },
         {0, 0, 0, 0},
         {0, 0, 1, 1}},
        {"scaled", [&] { b.SetScale(2); }, {0, 0, 0, 0}, {1, 1, 0, 0}},
        {"turned", [&] { e.SetRotation(90); }, {0, 0, 0, 0}, {0, 0, 0, 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        std::vector<std::pair<uint64_t, uint64_t>> before;
        for (const Node* node : nodes) before.emplace_back(node->BranchRevision(), node->BranchMoveRevision());
        test.make();
        std::vector<bool> reshaped, moved;
        for (size_t i = 0; i < std::size(nodes); ++i) {
            reshaped.push_back(nodes[i]->BranchRevision() != before[i].first);
            moved.push_back(nodes[i]->BranchMoveRevision() != before[i].second);
        }
        // New values pass up the tree and not down. Turning E marks E but not C, its child by
        // then. Moving C to E marks A and B, which lose it, and E, which gains it, but not C
        // itself.
        EXPECT_EQ(reshaped, test.reshaped);
        EXPECT_EQ(moved, test.moved);
    }
}

TEST_F(SceneTest, AComponentIsFoundAsItsOwnTypeOrAsABaseOfIt) {
    struct Sealed final : Probe {};
    Load(R"(<Node name="A"><Probe/></Node><Node name="B"/>)");
    Node &a = Scene().Require("A"), &b = Scene().Require("B");
    // A plain Probe must not be taken for the type derived from it.
    EXPECT_EQ(a.Get<Sealed>(), nullptr);
    const Sealed& sealed = a.Add<Sealed>();
    EXPECT_EQ(a.Get<Sealed>(), &sealed);
    // Of two components that fit, the Probe that was there first is found and not the one added
    // later.
    EXPECT_NE(a.Get<Probe>(), &sealed);

    const Sealed& alone = b.Add<Sealed>();
    EXPECT_EQ(b.Get<Probe>(), &alone);
    // The cast leaves only the base type to go by, so the answer has to come from the object
    // itself.
    EXPECT_TRUE(IsExactly<Sealed>(static_cast<const Component&>(alone)));
    EXPECT_FALSE(IsExactly<Probe>(static_cast<const Component&>(alone)));
}

TEST_F(SceneTest, APlaceInTheWorldReadsAndSetsAPositionAsTheUsualCallsDo) {
    Load(R"(<Node name="A"><Node name="B"><Node name="C"/></Node></Node>)");
    Node &a = Scene().Require("A"), &b = a.Require("B"), &c = b.Require("C");
    a.SetLocalPosition({3.25f, -1.5f});
    // This turn and the uneven scale below it make the way from world to local more than a
    // subtraction for C, so a difference between the two ways of setting a position would show.
    a.SetRotation(37);
    b.SetScale({0.7f, 1.3f});
    b.SetLocalPosition({-0.4f, 2.2f});
    c.SetAnchorPoint({0.1f, 0.3f});
    for (Node* node : {&a, &c}) {
        for (const Vec2 target : {Vec2{0.3f, 0.9f}, Vec2{-7.1f, 4.45f}}) {
            const Node::Place place = node->PlaceInWorld();
            EXPECT_EQ(place.position, node->Position());
            EXPECT_EQ(place.parentToWorld.has_value(), node->Parent() != nullptr);
            node->SetPosition(target);
            const Vec2 expected = node->LocalPosition();
            // Given the place, the call has to store the very same local position as the call
            // above, which is given the target alone. No tolerance is allowed.
            node->SetPosition(target, node->PlaceInWorld());
            EXPECT_EQ(node->LocalPosition(), expected);
        }
    }
}

TEST_F(SceneTest, ADestroyedNodeGetsNoMoreCallsAndItsHandlesStayDead) {
    Load(R"(<Node name="A"><Probe/></Node><Node name="B"><Probe/></Node>)");
    Probe& a = Scene().Require<Probe>("A");
    const Ref<Probe> b = Scene().Require<Probe>("B");
    // A is updated first, so B is destroyed while its own update in this frame is still due, and A
    // while its update is running.
    a.onUpdate = {&a, [&] {
                      b->node().Destroy();
                      a.node().Destroy();
                  }};
    calls.clear();
    Frames(2);
    // Two frames have run, but the second adds nothing.
    EXPECT_THAT(calls, ElementsAre("A.Update", "B.Destroy", "A.Destroy"));

    // New nodes and probes may take the memory that the dead ones gave back, and the old handle
    // must not come alive with them.
    for (int i = 0; i < 4; ++i) Scene().AddChild("Successor").Add<Probe>();
    EXPECT_FALSE(b);
    EXPECT_THROW(b->node(), std::logic_error);
}

TEST_F(SceneTest, DestroyingChildrenEndsEachInTurnWhateverTheirHooksDoToTheFamily) {
    // `hooks` prepares the children and `destroy` starts the destruction. `destroyed` lists the
    // expected calls in order, and `left` names the children that remain.
    struct Case {
        const char* what;
        std::function<void(Node& parent)> hooks;
        std::function<void(Node& parent)> destroy;
        std::vector<std::string> destroyed, left;
    };
    const auto destroyChildren = [](Node& parent) { parent.DestroyChildren(); };
    const auto onDestroyOf = [](Node& parent, const char* name, std::function<void()> hook) {
        Probe& probe = parent.Require<Probe>(name);
        probe.onDestroy = {&probe, std::move(hook)};
    };
    // Which children go is settled when the destruction begins: in the fourth case D is already
    // under the scene when its turn comes, and is destroyed all the same. In the last case C's
    // hook ends its siblings, and C gets no second call although it is still being destroyed.
    const Case cases[] = {
        {"in order, each with its own children",
         [](Node&) {},
         destroyChildren,
         {"A.Destroy", "A1.Destroy", "B.Destroy", "C.Destroy", "D.Destroy"},
         {}},
        {"one that destroys a later sibling and one already gone, and makes a child",
         [&](Node& parent) {
             // C ends inside A's hook and so before A1, A's own child. Late joins after the
             // destruction has begun, so it wakes and is spared.
             onDestroyOf(parent, "A", [&parent] {
                 parent.Require("C").Destroy();
                 parent.AddChild("Late").Add<Probe>();
             });
             // A has had its hook by now, and destroying it again must not bring a second
             // A.Destroy.
             onDestroyOf(parent, "B", [&parent] { parent.Require("A").Destroy(); });
         },
         destroyChildren,
         {"A.Destroy", "C.Destroy", "Late.Awake", "A1.Destroy", "B.Destroy", "D.Destroy"},
         {"Late"}},
        {"one that destroys them all again",
         [&](Node& parent) { onDestroyOf(parent, "B", [&parent] { parent.DestroyChildren(); }); },
         destroyChildren,
         {"A.Destroy", "A1.Destroy", "B.Destroy", "C.Destroy", "D.Destroy"},
         {}},
        {"one that moves a later sibling away",
         [&](Node& parent) { onDestroyOf(parent, "A", [&parent] { parent.Require("D").SetParent(Scene()); }); },
         destroyChildren,
         {"A.Destroy", "A1.Destroy", "B.Destroy", "C.Destroy", "D.Destroy"},
         {}},
        {"all of them, from the hook of one destroyed alone",
         [&](Node& parent) { onDestroyOf(parent, "C", [&parent] { parent.DestroyChildren(); }); },
         [](Node& parent) { parent.Require("C").Destroy(); },
         {"C.Destroy", "A.Destroy", "A1.Destroy", "B.Destroy", "D.Destroy"},
         {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Load(R"(<Node name="P"><Node name="A"><Probe/><Node name="A1"><Probe/></Node></Node>
                <Node name="B"><Probe/></Node><Node name="C"><Probe/></Node><Node name="D"><Probe/></Node></Node>)");
        Node& parent = Scene().Require("P");
        std::vector<Ref<Node>> children;
        for (Node* child : parent.Children()) children.emplace_back(child);
        const uint64_t revision = parent.BranchRevision();
        test.hooks(parent);
        calls.clear();

        test.destroy(parent);
        // No frame has run since `destroy`, so the hooks have to be called within it.
        EXPECT_EQ(calls, test.destroyed);
        std::vector<std::string> left;
        for (const Node* child : parent.Children()) left.push_back(child->Name());
        EXPECT_EQ(left, test.left);
        // The handles die at once as well, D's included after its move to the scene.
        EXPECT_TRUE(std::ranges::none_of(children, [](const Ref<Node>& child) { return bool(child); }));
        EXPECT_NE(parent.BranchRevision(), revision);
        EXPECT_EQ(Scene().Find("D"), nullptr);
        Frames(1);
    }
}

TEST_F(SceneTest, NodesAndComponentsEachBeginACacheLineAndShareNone) {
    for (int round = 0; round < 2; ++round) {  // The second takes the cells that the first gave back.
        Node& parent = Scene().AddChild("Parent");
        std::vector<std::pair<uintptr_t, size_t>> blocks;
        const auto note = [&](const void* block, size_t size) {
            blocks.emplace_back(reinterpret_cast<uintptr_t>(block), size);
        };
        for (int i = 0; i < 500; ++i) {
            Node& node = parent.AddChild("Thing");
            note(&node, sizeof(Node));
            note(&node.Add<Probe>(), sizeof(Probe));
            note(&node.Add<Padded<40>>(), sizeof(Padded<40>));
            note(&node.Add<Padded<100>>(), sizeof(Padded<100>));
            // Every seventh thing also gets a block far bigger than the rest, 72 of them in a
            // round, so that large and small sizes are mixed.
            if (i % 7 == 0) note(&node.Add<Padded<3000>>(), sizeof(Padded<3000>));
        }
        std::ranges::sort(blocks);
        for (size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(blocks[i].first % kCacheLine, 0u);
            // Each block begins on a line boundary, so it is enough that the one before ends there
            // or earlier: no line can then hold parts of both.
            if (i > 0) {
                EXPECT_LE(blocks[i - 1].first + blocks[i - 1].second, blocks[i].first);
            }
        }
        parent.Destroy();
        Frames(1);
    }
}

TEST_F(SceneTest, AFaultEndsOneCallAndIsLoggedWithItsNode) {
    Load(R"(<Node name="A"><Node name="B"><Probe/></Node></Node><Node name="C"><Probe/></Node>)");
    Probe& b = Scene().Require<Probe>("A/B");
    b.onUpdate = {&b, [] { throw std::runtime_error("oops"); }};
    Frames(1);
    // C is updated after B, so its call shows that the fault did not end the frame.
    EXPECT_EQ(calls.back(), "C.Update");
    EXPECT_EQ(log.Take().back().text, "A/B (Probe): oops");
}

TEST_F(SceneTest, TemplatesTakeParametersAndOverrides) {
    // The braces end the name before the 0: with big at 7, "${big}0" becomes 70, and Face's "$big"
    // becomes 7.
    folder.Write("Card.xml", R"(<Node pos="1 2"><Param name="big" default="1"/>
        <Probe size="${big}0" friends="Face"/><Node name="Face"><Probe size="$big"/></Node></Node>)");
    // Without a name of its own the node goes by its template's, which is how "/Card" finds it. It
    // leaves big at 1, which gives a size of 10.
    folder.Write("More.xml", R"(<Scene><Node template="Card"/></Scene>)");
    Load(R"(<Node template="Card" name="Mine" big="7" scale="2">
              <Node name="Face" pos="1 1"><Probe mood="Cross" friends="/Card .."/></Node>
            </Node><Include file="More"/>)");

    const Probe& face = Scene().Require<Probe>("Mine/Face");
    // The override of Face says nothing of the size, so the template's value stays.
    EXPECT_EQ(face.size, 7);
    EXPECT_EQ(face.mood, Mood::Cross);
    // Face's new place is scaled by Mine: (1, 2) + 2 * (1, 1).
    EXPECT_EQ(face.node().Position(), Vec2(3, 4));
    // "/Card" comes from the file included further down, so a friend may be named before its node
    // has been read. The second friend, "..", is Mine.
    EXPECT_EQ(face.friends.at(0)->size, 10);
    EXPECT_EQ(face.friends.at(1)->size, 70);
    EXPECT_EQ(Prefab("Card").Instantiate<Probe>().friends.at(0)->size, 1);
}

TEST_F(SceneTest, ABadFileNamesItselfAndTheLine) {
    folder.Write("Loop.xml", "\n<Node><Node template='Loop'/></Node>");
    folder.Write("Twice.xml", "<Node/>\n<!-- a second root -->\n<Node name='Lost'/>");
    folder.Write("Trailing.xml", "<Node/>\n\nleft over");
    folder.Write("Leading.xml", "before\n<Node/>");
    folder.Write("Empty.xml", "<!-- nothing -->");
    // Finished before `cases` is made, because the views there only point to this text and a later
    // change could leave them dangling. Its 40,000 levels are forty times the limit, all on the
    // second line.
    std::string deep = "\n";
    for (int i = 0; i < 40'000; ++i) deep += "<Node>";
    for (int i = 0; i < 40'000; ++i) deep += "</Node>";
    const std::pair<std::string_view, const char*> cases[] = {
        {"\n<Node><Nonsense/></Node>", ".xml:2: there is no component <Nonsense>"},
        {"\n<Node><Probe colour='1'/></Node>", ".xml:2: <Probe> has no attribute 'colour'"},
        {"\n<Node><Probe size='big'/></Node>", ".xml:2: size: 'big' is not"},
        {"\n<Node><Probe friends='Nobody'/></Node>", ".xml:2: friends: there is no node 'Nobody'"},
        {"\n<Node template='Absent'/>", ".xml:2: there is no file"},
        {"\n<Node template='Loop'/>", "Loop.xml:2: nested too deeply"},
        {"<Node template='Twice'/>", "Twice.xml:3: <Node> follows the root element <Node>"},
        {"<Node template='Trailing'/>", "Trailing.xml:3: stray text"},
        {"<Node template='Leading'/>", "Leading.xml:1: stray text"},
        {"<Node template='Empty'/>", "Empty.xml:1: there is no element"},
        {"\n<Node>\n", ".xml:3: "},
        {deep, ".xml:2: elements nested more than 1000 deep"},
    };
    for (const auto& badCase : cases) {
        EXPECT_THAT([&] { Load(badCase.first); }, testing::ThrowsMessage<FatalError>(HasSubstr(badCase.second)));
    }
}

TEST_F(SceneTest, AHeldSceneWaitsAndSurvivorsOutliveTheOldOne) {
    Load(R"(<Node name="Old"/><Node name="Keeper"/>)");
    const Ref<Node> old = Scene().Require("Old"), keeper = Scene().Require("Keeper");
    World::Get().KeepAcrossScenes(*keeper);
    // The Probe's friend is a path from the root, which has to be found in the new scene although
    // the old one is still in place while this loads.
    folder.Write("Scenes/Next.xml", R"(<Scene><Node name="New"><Probe friends="/New"/></Node></Scene>)");

    const Ref<SceneLoad> load = World::Get().LoadSceneAsync("Next");
    load->allowSceneActivation = false;
    Wait(1);
    // Held back, the load stops here: the old scene is untouched and the new Probe has not even
    // had its Awake.
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(old && calls.empty());

    load->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(keeper && !old && Scene().Find("New"));
}

TEST_F(SceneTest, ACrowdedParentStartsItsChildrenInTheOrderOfTheTree) {
    Node& list = Scene().AddChild("List");
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i) list.AddChild(fmt::format("E{}", i)).Add<Probe>();
    // From here on the order of the tree differs from the order of creation, so the starts can
    // follow only one of them.
    list.Require("E15").SetAsFirstSibling();
    list.Require("E3").SetAsLastSibling();
    list.Require("E7").SetSiblingIndex(10);
    for (const Node* entry : list.Children()) expected.push_back(entry->Name() + ".Start");
    // Drops the Awakes, which came as soon as each Probe was added.
    calls.clear();
    Frames(1);
    std::erase_if(calls, [](const std::string& call) { return !call.ends_with(".Start"); });
    EXPECT_EQ(calls, expected);
}

TEST_F(SceneTest, ANestedListStartsInTreeOrderHoweverItsEntriesWereMade) {
    struct Case {
        int movedToFront;
        bool isOneMovedOnePlace;
        bool isInnerFirst;
    };
    // In order; a few or many entries moved, which finds their places in two ways; one moved a place down, which
    // leaves the others where they were; children made before parents.
    for (const Case made : {Case{0, false, false}, Case{3, false, false}, Case{30, false, false}, Case{0, true, false},
                            Case{0, false, true}}) {
        Node& list = Scene().AddChild("List");
        for (int i = 0; i < 60; ++i) {
            Node& entry = list.AddChild(fmt::format("E{}", i));
            const auto addInner = [&] { entry.AddChild(fmt::format("I{}", i)).Add<Probe>(); };
            if (made.isInnerFirst) addInner();
            entry.Add<Probe>();
            entry.Add<Probe>();
            if (!made.isInnerFirst) addInner();
        }
        // 7 and 60 share no factor, so up to 60 moves each pick a different entry. Three moves
        // take E0, E7 and E14, and as each goes to the front, the list then begins E14, E7, E0.
        for (int i = 0; i < made.movedToFront; ++i) list.Require(fmt::format("E{}", i * 7 % 60)).SetAsFirstSibling();
        // E20 changes places with E21, and the others keep their indices.
        if (made.isOneMovedOnePlace) list.Require("E20").SetSiblingIndex(21);
        std::vector<std::string> expected;
        for (const Node* entry : list.Children()) {
            // An entry has two Probes, so its name comes twice, and both come before its child's
            // even when the child's Probe was made first.
            expected.insert(expected.end(), 2, entry->Name() + ".Start");
            expected.push_back(entry->Child(0).Name() + ".Start");
        }
        calls.clear();
        Frames(1);
        std::erase_if(calls, [](const std::string& call) { return !call.ends_with(".Start"); });
        EXPECT_EQ(calls, expected) << made.movedToFront << made.isOneMovedOnePlace << made.isInnerFirst;
        list.Destroy();
        Frames(1);
    }
}

TEST_F(SceneTest, HooksForEveryFrameRunHoweverTheyAreDeclaredAndTheComponentIsMade) {
    Load(R"(<Node name="Read"><Hidden/></Node>)");
    Hidden* hooked[] = {&Scene().Require<Hidden>("Read"), &Scene().AddChild("Added").Add<Hidden>(),
                        &Scene().AddChild("Inherited").Add<Heir>()};
    // Loading has already run a frame for the first of them, so all three begin again from 0.
    for (Hidden* component : hooked) component->frames = 0;
    Frames(3);
    // Three frames with one Update and one LateUpdate each make 6.
    for (const Hidden* component : hooked) EXPECT_EQ(component->frames, 6) << component->node().Name();
}

TEST_F(SceneTest, AComponentWithOnlyOneHookOfItsStartAndFramesGetsIt) {
    Node& node = Scene().AddChild("Hooked");
    const int& starts = node.Add<OnlyStart>().calls;
    const int& updates = node.Add<OnlyUpdate>().calls;
    const int& lateUpdates = node.Add<OnlyLateUpdate>().calls;
    node.Add<Padded<8>>();  // With none, it is never asked.
    Frames(3);
    // Start comes once, in the first of the three frames, and the other two hooks come in each.
    EXPECT_EQ(std::tuple(starts, updates, lateUpdates), std::tuple(1, 3, 3));
}

}  // namespace
}  // namespace engine
