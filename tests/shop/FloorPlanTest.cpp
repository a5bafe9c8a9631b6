#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/floor/Camera.h"
#include "engine/floor/FloorGraphic.h"
#include "engine/floor/Navigation.h"
#include "engine/floor/SortingGroup.h"
#include "engine/floor/Sprite.h"
#include "engine/gfx/Picture.h"
#include "engine/scene/Prefab.h"

#include "playtest/Crowds.h"
#include "shop/ShopTest.h"
#include "shop/drops/CoinThrower.h"
#include "shop/drops/DropCoin.h"
#include "shop/garbage/GarbageManager.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/people/GuestQueue.h"
#include "shop/people/Room.h"
#include "shop/people/WatchArea.h"
#include "shop/stations/Service.h"
#include "shop/stations/ServiceTip.h"
#include "shop/stations/ServiceType.h"

namespace {

using engine::Vec2;

struct FloorPlanTest : ShopTest {
    /// How much of the way from the street to `goal` leads through walls or furniture. Where a doorway is blocked the
    /// path finder answers a straight line without a word, so nothing else would notice.
    static float BlockedLength(Vec2 goal) {
        constexpr float kStep = 0.05f;
        engine::NavGrid& grid = engine::Navigation::Get().Grid();
        Vec2 from = Scene().Require("Areas/Street").Position();
        float blocked = 0;
        for (const Vec2 to : grid.FindPath(from, goal)) {
            const float length = glm::distance(from, to);
            for (float walked = 0; walked < length; walked += kStep) {
                if (!grid.IsWalkable(from + (to - from) * (walked / length))) blocked += kStep;
            }
            from = to;
        }
        return blocked;
    }
};

TEST_F(FloorPlanTest, EveryStationAndAreaCanBeWalkedToFromTheStreet) {
    constexpr float kStepIntoSeat = 0.6f;
    const auto seats = Scene().GetAll<Service>();
    const auto areas = Scene().GetAll<WatchArea>();
    ASSERT_FALSE(seats.empty() || areas.empty());

    for (const Service* seat : seats) {
        if (!seat->guestPsotion) continue;  // A furnishing that nobody goes to.
        const engine::Node& goal = *seat->guestPsotion;
        EXPECT_LT(BlockedLength(goal.Position()), kStepIntoSeat) << goal.Path();
    }
    for (const WatchArea* area : areas) {
        EXPECT_LT(BlockedLength(area->CenterPos()), kStepIntoSeat) << area->node().Path();
    }
}

/// A place where someone stands a while, and who: two places of one person are never taken at once.
struct Spot {
    std::string name, owner;
    Vec2 at;
    /// A seat's place lies in its footprint.
    bool inFurniture = false;
    /// A special visitor stops here.
    bool visitor = false;
};

/// The staff's places of one kind, under nodes named for whoever stands there (`GuardRest`, `WaiterRound`): the
/// children's places, and the node's own where it is one.
std::vector<Spot> StaffSpots(engine::Node& scene, std::string_view kind, bool itself) {
    std::vector<Spot> spots;
    for (engine::Node* node : scene.Require("Staff").Children()) {
        const std::string name = node->Name();
        if (!name.ends_with(kind)) continue;
        const std::string owner = name.substr(0, name.size() - kind.size());
        if (itself) spots.push_back({node->Path(), owner, node->Position()});
        for (engine::Node* stop : node->Children()) spots.push_back({stop->Path(), owner, stop->Position()});
    }
    return spots;
}

/// Where the staff stop on their rounds.
std::vector<Spot> RoundStops(engine::Node& scene) { return StaffSpots(scene, "Round", false); }

/// Where the staff rest, stop on their rounds and work, where the receptionist strolls, where visitors stop, where the
/// clowns of a promotion pop up, and every seat's and queue's places.
std::vector<Spot> StandingSpots(engine::Node& scene) {
    std::vector<Spot> spots = StaffSpots(scene, "Rest", true);
    std::ranges::copy(RoundStops(scene), std::back_inserter(spots));
    spots.push_back({"Staff/Pitch", "Publicist", scene.Require("Staff/Pitch").Position()});
    for (engine::Node* stop : scene.Require("Reception").Children()) {
        if (stop->Name() != "Receptionist") spots.push_back({stop->Path(), "Receptionist", stop->Position()});
    }
    for (engine::Node* stop : scene.Require("Stops").Children())
        spots.push_back({stop->Path(), stop->Path(), stop->Position(), false, true});
    for (engine::Node* clown : scene.Require("BalloonPromoters").Children())
        spots.push_back({clown->Path(), clown->Path(), clown->Position()});
    for (const Service* seat : scene.GetAll<Service>()) {
        for (const engine::Node* place : {seat->guestPsotion.Get(), seat->workerPosition.Get()}) {
            if (place) spots.push_back({place->Path(), place->Path(), place->Position(), true});
        }
    }
    for (const GuestQueue* queue : scene.GetAll<GuestQueue>()) {
        for (int index = 0; index < queue->Capacity; ++index) {
            const std::string name = fmt::format("{} place {}", queue->node().Path(), index);
            spots.push_back({name, name, queue->Place(index)});
        }
    }
    return spots;
}

TEST_F(FloorPlanTest, NoTwoPlacesThatMayBeTakenAtOnceStandInEachOther) {
    const std::vector<Spot> spots = StandingSpots(Scene());
    for (size_t i = 0; i < spots.size(); ++i) {
        for (size_t j = i + 1; j < spots.size(); ++j) {
            const Spot &a = spots[i], &b = spots[j];
            EXPECT_FALSE(a.owner != b.owner && Crowds(a.at, b.at))
                << a.name << " (" << a.at.x << " " << a.at.y << ") and " << b.name << " (" << b.at.x << " " << b.at.y
                << ")";
        }
    }
}

// A body is about a unit wide and 1.9 tall: whoever stands within 0.8 sideways and less than 0.7 lower on the floor
// covers more than half of the body behind. A visitor who waits for taps or dances is hidden that way by nobody who may
// stand near him at the time (a clown of a promotion, one of the staff, someone queueing, another visitor), nor hides
// them, nor a customer who stops a moment where the litter lies on the way out. Seated customers are the chairs'
// business.
TEST_F(FloorPlanTest, NoVisitorStandsHiddenBehindOrInFrontOfAnyoneElse) {
    constexpr Vec2 kHides{0.8f, 0.7f};
    const std::vector<Spot> spots = StandingSpots(Scene());
    for (const Spot& visitor : spots) {
        if (!visitor.visitor) continue;
        for (const Spot& other : spots) {
            if (other.owner == visitor.owner || other.inFurniture) continue;
            const Vec2 apart = glm::abs(visitor.at - other.at);
            EXPECT_FALSE(apart.x < kHides.x && apart.y < kHides.y)
                << visitor.name << " (" << visitor.at.x << " " << visitor.at.y << ") and " << other.name << " ("
                << other.at.x << " " << other.at.y << ")";
        }
        for (const auto& area : GarbageManager::Instance->garbageAreas) {
            const engine::Box box = area->Bounds();
            const Vec2 apart = glm::abs(visitor.at - glm::clamp(visitor.at, box.min, box.max));
            EXPECT_FALSE(apart.x < kHides.x && apart.y < kHides.y)
                << visitor.name << " (" << visitor.at.x << " " << visitor.at.y << ") and " << area->node().Path();
        }
    }
}

TEST_F(FloorPlanTest, NoPlaceLiesInFurnitureOrWhereLitterLiesOrStylistsStroll) {
    std::vector<std::pair<const WatchArea*, engine::Box>> areas;
    for (const auto& area : GarbageManager::Instance->garbageAreas) {
        const engine::Box lies{area->Bounds().min + GarbageManager::kHop, area->Bounds().max + GarbageManager::kHop};
        areas.emplace_back(area.Get(), lies);
    }
    for (const WatchArea* area : Scene().Require("Haircuts").GetAll<WatchArea>())
        areas.emplace_back(area, area->Bounds());
    for (const Spot& spot : StandingSpots(Scene())) {
        for (const engine::Obstacle* furniture : Scene().GetAll<engine::Obstacle>()) {
            EXPECT_FALSE(!spot.inFurniture && furniture->Bounds().Contains(spot.at))
                << spot.name << " (" << spot.at.x << " " << spot.at.y << ") in " << furniture->node().Path();
        }
        for (const auto& [area, box] : areas) {
            EXPECT_FALSE(Crowds(spot.at, box))
                << spot.name << " (" << spot.at.x << " " << spot.at.y << ") in " << area->node().Path();
        }
    }
}

// People walk to any point of an area and stand there, and litter lands anywhere in its areas a hop aside: a point in
// furniture, whose footprint the path finder lets a goal lie in, puts a customer or a piece of litter inside it.
TEST_F(FloorPlanTest, NoAreaWherePeopleStopOrLitterLandsReachesIntoFurniture) {
    std::vector<std::pair<std::string, engine::Box>> boxes;
    for (const WatchArea* area : Scene().GetAll<WatchArea>()) boxes.emplace_back(area->node().Path(), area->Bounds());
    for (const auto& area : GarbageManager::Instance->garbageAreas) {
        const engine::Box lands{area->Bounds().min + GarbageManager::kHop, area->Bounds().max + GarbageManager::kHop};
        boxes.emplace_back(area->node().Path() + "'s litter", lands);
    }
    ASSERT_GT(boxes.size(), 4u);
    for (const engine::Obstacle* furniture : Scene().GetAll<engine::Obstacle>()) {
        const engine::Box footprint = furniture->Bounds();
        for (const auto& [name, box] : boxes) {
            EXPECT_FALSE(box.Overlaps(footprint))
                << name << " (" << box.min.x << " " << box.min.y << " to " << box.max.x << " " << box.max.y << ") in "
                << furniture->node().Path();
        }
    }
}

/// The way a walker is given from `from` to `to`: it keeps out of the aisles that are not its ends'.
std::vector<Vec2> WayBetween(Vec2 from, Vec2 to) {
    std::vector<engine::Box> keepOff;
    engine::Navigation& navigation = engine::Navigation::Get();
    navigation.AddAislesKeptOff(from, to, keepOff);
    return navigation.Grid().FindPath(from, to, keepOff);
}

// The head of the queue finds its way to a chair once, as it leaves, and the customer finds the way out to the street
// once, as it gets up; both turn at the corners of those ways round the ends of the rows, where they cannot step
// aside: nobody who stops a while, nor a stylist where they stroll, stops within a shoulder of such a corner, nor in an
// aisle, which is kept for those who come to its chairs or leave them.
TEST_F(FloorPlanTest, NobodyStopsWhereTheWaysFromTheQueueToTheChairsAndOutTurnOrInAnAisle) {
    const GuestQueue& queue = Scene().Require("Haircuts/Queue").Require<GuestQueue>();
    const WatchArea& street = Scene().Require("Areas/Street").Require<WatchArea>();
    const engine::Box out = street.Bounds();
    std::vector<std::pair<std::string, Vec2>> corners;
    const auto cornersOf = [&](const std::string& way, Vec2 from, Vec2 to) {
        const std::vector<Vec2> path = WayBetween(from, to);
        for (size_t corner = 0; corner + 1 < path.size(); ++corner) corners.emplace_back(way, path[corner]);
    };
    for (const Service* seat : Scene().GetAll<Service>()) {
        if (seat->serviceType != ServiceType::Barber || !seat->guestPsotion) continue;
        const Vec2 chair = seat->guestPsotion->Position();
        cornersOf("to " + seat->node().Path(), queue.Place(0), chair);
        // Those who leave head for a point anywhere along the street.
        for (const float along : {0.f, 0.5f, 1.f}) {
            const Vec2 to{out.min.x + (out.max.x - out.min.x) * along, (out.min.y + out.max.y) / 2};
            cornersOf("out of " + seat->node().Path(), chair, to);
        }
    }
    ASSERT_FALSE(corners.empty());
    const auto aisles = Scene().GetAll<engine::Aisle>();
    ASSERT_FALSE(aisles.empty());
    for (const Spot& spot : StandingSpots(Scene())) {
        if (spot.inFurniture || spot.name.starts_with(queue.node().Path())) continue;
        for (const auto& [way, corner] : corners) {
            EXPECT_FALSE(Crowds(spot.at, corner))
                << spot.name << " (" << spot.at.x << " " << spot.at.y << ") on the way " << way << " at (" << corner.x
                << " " << corner.y << ")";
        }
        for (const engine::Aisle* aisle : aisles) {
            EXPECT_FALSE(aisle->Bounds().Contains(spot.at))
                << spot.name << " (" << spot.at.x << " " << spot.at.y << ") in " << aisle->node().Path();
        }
    }
    // Nor do the stylists where they stroll.
    for (const WatchArea* stroll : Scene().Require("Haircuts").GetAll<WatchArea>()) {
        for (const auto& [way, corner] : corners) {
            EXPECT_FALSE(Crowds(corner, stroll->Bounds()))
                << stroll->node().Path() << " on the way " << way << " at (" << corner.x << " " << corner.y << ")";
        }
    }
}

// Whoever comes round an end of the front row, from the queue to the back row or from the chairs to the street and the
// treatment room, passes close by the row's end: one of the staff who stopped there on a round would make a knot with
// those passing and the row's stylist, and hide a face. No round stops within a walker's elbow room of the row's ends
// along the aisle before it.
TEST_F(FloorPlanTest, NoRoundStopsByTheEndsOfTheFrontRow) {
    constexpr float kElbowRoom = 0.6f;
    const engine::Box aisle = playtest::FrontAisle();
    const engine::Box byTheEnds{aisle.min - Vec2{kElbowRoom, 0}, aisle.max + Vec2{kElbowRoom, 0}};
    const std::vector<Spot> stops = RoundStops(Scene());
    ASSERT_FALSE(stops.empty());
    for (const Spot& stop : stops) {
        EXPECT_FALSE(byTheEnds.Contains(stop.at)) << stop.name << " (" << stop.at.x << " " << stop.at.y << ")";
    }
}

// The receptionist by her desk and whoever waits at the head of the queue, beside her, are there all day, and those
// who leave the head for the chairs or the chairs for the street come round the left end of the front row past them.
// One of the staff who stopped there on a round would make a knot of four of them with a single passer-by: no round
// stops within a knot's width of both the head and any place where the receptionist stands.
TEST_F(FloorPlanTest, NoRoundStopsByTheReceptionAndTheHeadOfTheQueue) {
    const Vec2 head = Scene().Require("Haircuts/Queue").Position();
    std::vector<Vec2> receptionist;
    for (const engine::Node* stop : Scene().Require("Reception").Children()) {
        if (stop->Name() != "Receptionist") receptionist.push_back(stop->Position());
    }
    ASSERT_FALSE(receptionist.empty());
    const std::vector<Spot> stops = RoundStops(Scene());
    ASSERT_FALSE(stops.empty());
    for (const Spot& stop : stops) {
        const Vec2 at = stop.at;
        const bool byTheDesk = std::ranges::any_of(
            receptionist, [at](Vec2 place) { return glm::distance(at, place) <= playtest::kKnotAcross; });
        EXPECT_FALSE(byTheDesk && glm::distance(at, head) <= playtest::kKnotAcross)
            << stop.name << " (" << at.x << " " << at.y << ")";
    }
}

// One of the staff who stops between the two rows of the barber queue reads as one of the line, and hides the legs of
// whoever waits behind her: no round stops between the rows, along the length of the line.
TEST_F(FloorPlanTest, NoRoundStopsBetweenTheRowsOfTheQueue) {
    const GuestQueue& queue = Scene().Require("Haircuts/Queue").Require<GuestQueue>();
    engine::Box rows{queue.Place(0), queue.Place(0)};
    for (int index = 1; index < queue.Capacity; ++index) {
        rows.min = glm::min(rows.min, queue.Place(index));
        rows.max = glm::max(rows.max, queue.Place(index));
    }
    ASSERT_GT(rows.max.y - rows.min.y, 0) << "the queue stands in two rows";
    const std::vector<Spot> stops = RoundStops(Scene());
    ASSERT_FALSE(stops.empty());
    for (const Spot& stop : stops) {
        const Vec2 at = stop.at;
        const bool between = at.x >= rows.min.x && at.x <= rows.max.x && at.y > rows.min.y && at.y < rows.max.y;
        EXPECT_FALSE(between) << stop.name << " (" << at.x << " " << at.y << ")";
    }
}

// Those who come in from the pavement and those who leave for it pass one another in the doorway and on the pavement
// before it, from the door to where they appear or vanish. One of the staff who stopped a while in that stream, or
// within a body's width of it either side, would stand among them and make a knot with the next three to pass: no
// rest, round stop or pitch of the staff lies there.
TEST_F(FloorPlanTest, NoneOfTheStaffStopsInTheStreamThroughTheFrontDoor) {
    constexpr float kHalfDoorway = 0.7f, kBody = 1;
    const Vec2 door = Scene().Require("ShopFront/Door").Position();
    const float spawnLine = Scene().Require("Areas/Street").Require<WatchArea>().Bounds().max.y;
    ASSERT_LT(spawnLine, door.y);
    const engine::Box stream{{door.x - kHalfDoorway - kBody, spawnLine}, {door.x + kHalfDoorway + kBody, door.y}};
    int looked = 0;
    for (const Spot& spot : StandingSpots(Scene())) {
        if (!spot.name.starts_with("Staff/")) continue;
        ++looked;
        EXPECT_FALSE(stream.Contains(spot.at)) << spot.name << " (" << spot.at.x << " " << spot.at.y << ")";
    }
    EXPECT_GT(looked, 0);
}

// The cleaner sweeps where litter lies, and customers stroll there on their way out. By the desk, where the
// receptionist and the head of the queue always stand and whoever comes round the left end of the front row passes
// between them, either of them would make a knot of four with a single passer-by: no litter lies, and nobody strolls,
// in that strip.
TEST_F(FloorPlanTest, NoLitterLiesNorDoesAnyoneStrollByTheDesk) {
    const engine::Box byTheDesk = playtest::ByTheDesk();
    ASSERT_FALSE(GarbageManager::Instance->garbageAreas.empty());
    for (const auto& area : GarbageManager::Instance->garbageAreas) {
        const engine::Box strolls = area->Bounds();
        const engine::Box lies{strolls.min + GarbageManager::kHop, strolls.max + GarbageManager::kHop};
        EXPECT_FALSE(lies.Overlaps(byTheDesk) || strolls.Overlaps(byTheDesk)) << area->node().Path();
    }
}

// The awning hangs over the doorway at the height of a face: whoever passes under it on the way in or out stands in
// front of it, or it would hide their face for a moment.
TEST_F(FloorPlanTest, WhoeverWalksThroughTheFrontDoorPassesInFrontOfItsAwning) {
    /// From the feet to the top of the hair of the tallest figure.
    constexpr float kFigureHeight = 2.2f;
    const auto& awning = Scene().Require<engine::Sprite>("DoorSign/Awning");
    const Vec2 pivot = awning.node().Position();
    const engine::Box pixels = awning.Bounds();
    const engine::Box hangs{pivot + pixels.min / engine::kPixelsPerUnit, pivot + pixels.max / engine::kPixelsPerUnit};
    float sortedAt = awning.node().Position().y;
    for (const engine::Node* at = &awning.node(); at; at = at->Parent()) {
        if (at->Get<engine::SortingGroup>()) sortedAt = at->Position().y;
    }
    Vec2 from = Scene().Require("Areas/Street").Position();
    int under = 0;
    for (const Vec2 to : engine::Navigation::Get().Grid().FindPath(from, Scene().Require("Areas/Doormat").Position())) {
        for (float walked = 0, length = glm::distance(from, to); walked < length; walked += 0.05f) {
            const Vec2 feet = from + (to - from) * (walked / length);
            const engine::Box figure{feet - Vec2{0.4f, 0}, feet + Vec2{0.4f, kFigureHeight}};
            if (!figure.Overlaps(hangs)) continue;
            ++under;
            EXPECT_LT(feet.y, sortedAt) << "at " << feet.x << " " << feet.y;
        }
        from = to;
    }
    EXPECT_GT(under, 0);
}

// Litter is tapped away: wherever a piece lies, in any of its pictures, no chair or mirror drawn in front of it covers
// any of it but an edge.
TEST_F(FloorPlanTest, LitterLiesWhereNoChairOrMirrorHidesIt) {
    constexpr float kRim = 0.1f;
    const auto inFloorUnits = [](const engine::Sprite& sprite) {
        const engine::Box pixels = sprite.Bounds();
        const Vec2 pivot = sprite.node().Position();
        return engine::Box{pivot + pixels.min / engine::kPixelsPerUnit, pivot + pixels.max / engine::kPixelsPerUnit};
    };
    // Every seat has its picture, as in a finished shop.
    for (const Service* seat : Scene().Require("Haircuts").GetAll<Service>()) Beans().SetAdornLv(seat->Group(), 1);
    game.Frames(1);
    std::vector<const engine::Sprite*> furniture;
    for (const engine::Sprite* sprite : Scene().Require("Haircuts").GetAll<engine::Sprite>()) {
        if (sprite->picture) furniture.push_back(sprite);
    }
    ASSERT_FALSE(furniture.empty());

    auto& piece = engine::Prefab("Prefabs/Garbage/Garbage").Instantiate<engine::Sprite>();
    for (const char* picture : {"Can", "Clippings", "Cup", "Paper", "Peel"}) {
        piece.picture = engine::FindPicture(fmt::format("Textures/Garbage/{}", picture));
        ASSERT_TRUE(piece.picture) << picture;
        for (const auto& area : GarbageManager::Instance->garbageAreas) {
            const engine::Box lies{area->Bounds().min + GarbageManager::kHop,
                                   area->Bounds().max + GarbageManager::kHop};
            for (const Vec2 at : {lies.min, lies.max, Vec2{lies.min.x, lies.max.y}, Vec2{lies.max.x, lies.min.y}}) {
                piece.node().SetPosition(at);
                const engine::Box litter = inFloorUnits(piece);
                const engine::Box seen{litter.min + kRim, litter.max - kRim};
                for (const engine::Sprite* front : furniture) {
                    EXPECT_FALSE(front->node().Position().y < at.y && seen.Overlaps(inFloorUnits(*front)))
                        << picture << " at " << at.x << " " << at.y << " in " << area->node().Path() << " behind "
                        << front->node().Path();
                }
            }
        }
    }
}

// The cleaner sweeps a piece where it lies: wherever that is, no furniture or scenery drawn in front of her, as a plant
// on its stool or a stand of umbrellas, hides more than a tenth of her body above the feet.
TEST_F(FloorPlanTest, TheCleanerSweepsWhereNoFurnitureHidesHer) {
    /// How much of a body, from the soles up, a picture in front may cover: the feet; and of the rest, a share.
    constexpr float kFeet = 0.2f, kMostHidden = 0.1f;
    for (const Service* seat : Scene().GetAll<Service>()) Beans().SetAdornLv(seat->Group(), 1);
    game.Frames(1);
    const engine::Affine floorToCanvas = engine::Camera::Main->FloorToCanvas();
    // Every picture that stands on the floor, with where it is sorted: where it stands, or where its group does.
    std::vector<std::pair<const engine::Sprite*, float>> scenery;
    for (const engine::Sprite* sprite : Scene().GetAll<engine::Sprite>()) {
        if (!sprite->picture || !sprite->visible || sprite->size || !sprite->node().IsActive()) continue;
        float sortedAt = sprite->node().Position().y;
        bool standing = true;
        for (const engine::Node* at = &sprite->node(); at; at = at->Parent()) {
            if (at->Get<engine::SortingGroup>()) sortedAt = at->Position().y;
            standing = standing && !at->Get<engine::Rig>() && at->Name() != "Floor";
        }
        if (standing) scenery.emplace_back(sprite, sortedAt);
    }
    ASSERT_FALSE(scenery.empty());
    const auto expectInView = [&](Vec2 at, const std::string& area) {
        // Her body is as wide as she stands, whatever the broom does; the canvas runs up the screen, as the floor does.
        engine::Box body = BodyOf(FigureAt(at, "Cleaner", {"daiji"}));
        body.min.y = std::max(body.min.y, (floorToCanvas * (at + Vec2{0, kFeet})).y);
        for (const auto& [sprite, sortedAt] : scenery) {
            if (sortedAt >= at.y) continue;
            // Only what is drawn of the picture, not the blank round it.
            engine::Box ink = sprite->picture->ink;
            if (sprite->flipX) ink = {{-ink.max.x, ink.min.y}, {-ink.min.x, ink.max.y}};
            const engine::Box picture = sprite->ToCanvas(floorToCanvas) * ink;
            const Vec2 over = glm::max(glm::min(body.max, picture.max) - glm::max(body.min, picture.min), 0.f);
            EXPECT_LE(over.x * over.y, kMostHidden * body.Size().x * body.Size().y)
                << "sweeping in " << area << " at " << at.x << " " << at.y << " behind " << sprite->node().Path();
        }
    };
    for (const auto& area : GarbageManager::Instance->garbageAreas) {
        const engine::Box lies{area->Bounds().min + GarbageManager::kHop, area->Bounds().max + GarbageManager::kHop};
        for (const Vec2 at : {lies.min, lies.max, Vec2{lies.min.x, lies.max.y}, Vec2{lies.max.x, lies.min.y}})
            expectInView(at, area->node().Path());
    }
}

// A coin is tapped away: thrown from a seat, a till, the waiter's round or a billionaire's stop, wherever the view lies
// and however near it is, it lands on clear floor rather than in furniture, which would be drawn over it. Where it
// would land under the HUD it is moved, and not into a chair, a bench or the back row's mirrors either.
TEST_F(FloorPlanTest, CoinsLandOnClearFloorWhereNoFurnitureHidesThem) {
    for (const Service* seat : Scene().GetAll<Service>()) Beans().SetAdornLv(seat->Group(), 1);
    game.Frames(1);
    std::vector<std::tuple<std::string, Vec2, bool>> throwers;
    for (const Service* seat : Scene().GetAll<Service>()) {
        if (seat->guestPsotion && engine::Navigation::Get().Grid().IsWalkable(seat->guestPsotion->Position()))
            throwers.emplace_back(seat->node().Path(), seat->guestPsotion->Position(), seat->isMoneyJumpToRight);
    }
    for (const ServiceTip* tips : Scene().GetAll<ServiceTip>()) {
        const engine::Node& till = tips->node().Require("Till");
        throwers.emplace_back(till.Path(), till.Position(), true);
    }
    for (const engine::Node* stop : Scene().Require("Staff/WaiterRound").Children())
        throwers.emplace_back(stop->Path(), stop->Position(), true);
    for (const char* stop : {"LeftAisle", "RightAisle", "RightArch"}) {
        const engine::Node& at = Scene().Require("Stops").Require(stop);
        throwers.emplace_back(at.Path(), at.Position(), false);
    }
    engine::Camera& camera = *engine::Camera::Main;
    const Vec2 firstView = camera.node().Position();
    constexpr int kThrows = 6;
    const float viewSize = camera.viewSize;
    for (const float zoom : {1.0f, 0.8f, 0.6f}) {
        for (float up = 0; up <= 14; up += 0.25f) {
            camera.node().SetPosition(firstView + Vec2{0, up});
            camera.viewSize = viewSize * zoom;
            game.Frames(1);
            for (const auto& [who, from, toRight] : throwers) {
                for (int i = 0; i < kThrows; ++i) CoinThrower::Instance->ThrowCoin(1, "200", from, toRight);
                game.Wait(1);
                const auto coins = Scene().GetAll<DropCoin>();
                for (const DropCoin* coin : coins) {
                    const Vec2 at = coin->node().Position();
                    EXPECT_FALSE(InFurniture(at)) << "A coin from " << who << " at " << at.x << " " << at.y
                                                  << " with the view " << up << " up at " << zoom << " of its size";
                }
                if (!coins.empty()) CoinThrower::Instance->RecycleCoin(*coins.front(), /*isStolen=*/true);
            }
        }
    }
}

// The sign over the door shows the shop's trade at the front of the queue's rug: none of the staff stops a while where
// more than a fingertip or a lock of hair would cover it.
TEST_F(FloorPlanTest, NoneOfTheStaffStopsOverTheSignAboveTheDoor) {
    constexpr float kRim = 12;
    const auto& sign = Scene().Require<engine::Sprite>("DoorSign/Picture");
    const engine::Box shown =
        engine::FloorGraphic::ToCanvas(engine::Camera::Main->FloorToCanvas(), sign.node().ToWorld()) * sign.Bounds();
    int looked = 0;
    for (const Spot& spot : StandingSpots(Scene())) {
        if (!spot.name.starts_with("Staff/") && !spot.name.starts_with("Reception/")) continue;
        ++looked;
        const engine::Box figure = FigureAt(spot.at, spot.owner, {"daiji", "saodi"});
        EXPECT_FALSE(engine::Box(figure.min + kRim, figure.max - kRim).Overlaps(shown))
            << spot.name << " (" << spot.at.x << " " << spot.at.y << ")";
    }
    EXPECT_GT(looked, 0);
}

// Every waiting face shows: the queues by the arches slant away from the camera towards their heads, so that each face
// shows over the shoulder of the one behind it, those of the bath and the beauty bed stand far enough apart along
// their runners that big hair beside a face leaves it clear, and the barber queue's second row stands half a place
// along and a head lower than the first. Heads and hair are round: each is taken as the oval that fills its picture's
// box, and of a waiting head, whoever stands at its place, facing either way, no more than a tenth lies under the
// hair or head of anyone waiting in front of it or level with it, in its own line or another. Measured in floor
// units, a rig's pixels taken at their size on the floor.
TEST_F(FloorPlanTest, EveryFaceInAQueueShows) {
    constexpr float kMostHidden = 0.1f;
    constexpr int kAcross = 16;
    const auto onFloor = [](const engine::Box& pixels, Vec2 at) {
        return engine::Box{at + pixels.min / engine::kPixelsPerUnit, at + pixels.max / engine::kPixelsPerUnit};
    };
    const auto inOval = [](const engine::Box& box, Vec2 point) {
        const Vec2 from = (point - box.Center()) / (box.Size() / 2.f);
        return glm::dot(from, from) <= 1;
    };
    // The share of the oval `head` that lies in any of the ovals `over`.
    const auto hidden = [&](const engine::Box& head, const std::vector<engine::Box>& over) {
        int inside = 0, covered = 0;
        for (int i = 0; i < kAcross; ++i) {
            for (int j = 0; j < kAcross; ++j) {
                const Vec2 point = head.min + head.Size() * (Vec2(i, j) + 0.5f) / static_cast<float>(kAcross);
                if (!inOval(head, point)) continue;
                ++inside;
                covered += std::ranges::any_of(over, [&](const engine::Box& oval) { return inOval(oval, point); });
            }
        }
        return static_cast<float>(covered) / static_cast<float>(inside);
    };
    // Every look's head and hair as it waits, in the rig's pixels, facing either way.
    struct Look {
        std::string name;
        engine::Box head, hair;
    };
    std::vector<Look> looks;
    const engine::Affine mirrored{{-1, 0}};
    for (const char* look : {"Student", "Clerk", "Granny", "Courier", "Chef", "Jogger", "Painter", "Rocker",
                             "Scientist", "Sailor", "FilmStar", "Astronaut"}) {
        Tourist& customer =
            TouristsManager::Instance->CreateGuest(engine::Prefab(fmt::format("Prefabs/Customers/{}", look)), {0, -3});
        game.Frames(2);
        const auto& rig = customer.node().Require<engine::Rig>();
        const engine::Node& hairNode = customer.node().Require("Hair");
        engine::Affine onSlot = hairNode.ToParent();
        onSlot.origin *= engine::kPixelsPerUnit;
        const engine::Affine hairOnRig = rig.PoseSlot(*rig.Data().FindSlot("hair")).transform * onSlot;
        const engine::Box hair = hairOnRig * hairNode.Require<engine::Sprite>().Bounds();
        const engine::Box head = *rig.SlotBox("tou", {});
        looks.push_back({look, head, hair});
        looks.push_back({look, mirrored * head, mirrored * hair});
        customer.node().Destroy();
    }

    // Every place of every queue, by its station.
    struct Place {
        std::string station;
        int index;
        Vec2 at;
    };
    std::vector<Place> places;
    for (const char* station : {"Haircuts", "Beauty", "Bath", "Nails", "Feet"}) {
        const GuestQueue& queue = Scene().Require(station).Require<GuestQueue>("Queue");
        for (int place = 0; place < queue.Capacity; ++place) {
            places.push_back({station, place, queue.Place(static_cast<size_t>(place))});
        }
    }
    for (const Place& waiting : places) {
        // One lower on the floor is drawn over it, and one level with it may be.
        for (const Place& neighbour : places) {
            if (&neighbour == &waiting || neighbour.at.y > waiting.at.y) continue;
            for (const Look& face : looks) {
                for (const Look& other : looks) {
                    const float share = hidden(onFloor(face.head, waiting.at),
                                               {onFloor(other.hair, neighbour.at), onFloor(other.head, neighbour.at)});
                    EXPECT_LE(share, kMostHidden)
                        << waiting.station << " place " << waiting.index << ": " << face.name << " behind "
                        << other.name << " at " << neighbour.station << " place " << neighbour.index;
                }
            }
        }
    }
}

// The street's traffic keeps to the road, below the kerb of the pavement where people walk, and shows within the
// camera's bounds only while it drives past: between its runs it waits beyond them.
TEST_F(FloorPlanTest, TrafficKeepsToTheRoadAndWaitsOutOfSight) {
    constexpr float kStep = 0.1f;
    engine::Rig& traffic = Scene().Require<engine::Rig>("Street/Traffic");
    const engine::Node& node = traffic.node();
    const float kerb = Scene().Require("Ground/Kerb").Position().y;
    ASSERT_TRUE(engine::Camera::Main->confiner);
    const engine::Box bounds = *engine::Camera::Main->confiner;
    const engine::RigClip* clip = traffic.Data().FindClip("animation");
    ASSERT_TRUE(clip);
    const auto onFloor = [&](const engine::Box& pixels) {
        const float scale = node.Scale().x / engine::kPixelsPerUnit;
        return engine::Box{node.Position() + pixels.min * scale, node.Position() + pixels.max * scale};
    };
    struct Vehicle {
        const char* slot;
        std::optional<engine::Box> last;
        bool driven = false;
    };
    std::vector<Vehicle> vehicles{{"van"}, {"car"}};
    traffic.Loop("animation");
    for (float time = 0; time <= clip->length; time += kStep, traffic.Advance(kStep)) {
        for (Vehicle& vehicle : vehicles) {
            const auto shown = traffic.SlotBox(vehicle.slot, {});
            ASSERT_TRUE(shown) << vehicle.slot;
            const engine::Box box = onFloor(*shown);
            EXPECT_LT(box.max.y, kerb) << vehicle.slot << " at " << time << " s";
            const bool inBounds = box.max.x > bounds.min.x && box.min.x < bounds.max.x;
            if (inBounds && vehicle.last) {
                EXPECT_NE(box.Center().x, vehicle.last->Center().x) << vehicle.slot << " stands in view at " << time;
                vehicle.driven = true;
            }
            vehicle.last = box;
        }
    }
    for (const Vehicle& vehicle : vehicles) EXPECT_TRUE(vehicle.driven) << vehicle.slot << " never drives past";
}

}  // namespace
