/*
 * Tests cabinets, drawers, doors, the safe and the blind: what they take, where it comes to rest,
 * and what remains after a ride or a restart. Most tests empty a floor of roles, open a door with
 * tap and then hand a table of drops to expectDrops. That helper carries one block per case and
 * checks all of them three times: as dropped, after a ride and after a restart. It therefore
 * leaves the props rebuilt, and a reference taken before it must not be used after it.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_cabinet3door.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_cabinet_door.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_cabinet_grid.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_cabinetdrawer.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_chest.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_dessert_cabinet.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_dessert_door.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_disinfection_cabinet.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_drawer.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_floor1cabinet3.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_glassdoor.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_hospital_cabinet.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_right_cabinet.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_right_cabinet2.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_right_cabinet_door.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_roller_blind.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_safeBox.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_snackFridge.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_toothcabinet.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_toothdoor.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kSmall{40, 40};

/// A release, and where the item's bottom must come to rest; nowhere means the floor.
struct Case {
    Vec2 from;
    std::optional<Vec2> to;
    Size size = kSmall;
};

struct CabinetsTest : support::HospitalTest {
    /// Props judge what is dropped by its size on the screen: the block measures `size` there, whatever the shape.
    Movable& block(Size size = kSmall) {
        Movable& item = spawn("D_toy", {{"tag", 5}});
        // Dividing cancels the scale at which the world is drawn: a size of 40 is stored as 40 /
        // VOSPEL_BG_SCALE2 and shows as 40.
        item.contentSize({size.w / VOSPEL_BG_SCALE2, size.h / VOSPEL_BG_SCALE2});
        return item;
    }

    void tap(const Node& node, std::optional<Vec2> point = {}) {
        tapOn(node, point);
        // Lets the door or drawer finish its move, so that a check right after it reads the final
        // place.
        game().wait(0.6);
    }

    /// Nobody stands in the way, or takes a dropped item into a hand.
    void openEmpty(int floor, Size screen = {1280, 720}) {
        open(floor, {.size = screen});
        for (Role* role : game().findAll<Role>()) role->remove();
    }

    template <class Door>
    void tapEvery() {
        for (Door* door : game().findAll<Door>()) tap(*door);
    }

    /// Drags an item for each case, and looks again after a ride and after a restart.
    template <class Prop>
    void expectDrops(std::initializer_list<Case> cases, std::optional<int> tag = {}) {
        // Holds record ids, not nodes, because the ride and the restart below build the nodes
        // anew. All cases are dropped before the first look, so the items lie in the prop
        // together.
        std::vector<std::pair<RecordId, Case>> dropped;
        for (const Case& each : cases) {
            Prop& target = prop<Prop>(tag);
            Movable& item = block(each.size);
            carry(item, target, each.from);
            dropped.emplace_back(item._myInfo.id, each);
        }
        const auto look = [&](const char* when) {
            for (const auto& [id, each] : dropped) {
                SCOPED_TRACE(testing::Message() << Prop::TAG << " " << each.from.x << "," << each.from.y << when);
                const Movable& item = again(id);
                // A case without `to` must be on the floor, and one with it must not; the place is
                // compared only for the second kind.
                EXPECT_EQ(isOnFloor(item), !each.to);
                if (!each.to) continue;
                // The prop is looked up each time, since the one that took the item is replaced by
                // the ride and by the restart.
                EXPECT_EQ(item.holder(), &prop<Prop>(tag));
                EXPECT_NEAR(bottomIn(item, prop<Prop>(tag)).x, each.to->x, 0.01);
                EXPECT_NEAR(bottomIn(item, prop<Prop>(tag)).y, each.to->y, 0.01);
            }
        };
        look(" as dropped");
        rideAwayAndBack();
        look(" after a ride");
        restart();
        look(" after a restart");
        // Removes the blocks, so that a later table finds the prop without them.
        for (const auto& [id, each] : dropped) again(id).remove();
    }
};

TEST_F(CabinetsTest, GridsSortByHeightAndKind) {
    openEmpty(3);
    // The board has two levels, at 20 and 135, and keeps x between 15 and 80: 5 becomes 15, and 95
    // becomes 80. On the lower level a block 95 high fits, while one of 101 falls to the floor.
    expectDrops<S_cabinet_grid>({{{5, 200}, Vec2{15, 135}},
                                 {{95, 60}, Vec2{80, 20}},
                                 {{50, 130}, Vec2{50, 20}, {40, 95}},
                                 {{50, 30}, {}, {40, 101}}},
                                S_cabinet_grid::Board);
    // The rail has one level: even a release at 200 comes down to 20. A block 100 wide is refused.
    expectDrops<S_cabinet_grid>({{{50, 200}, Vec2{50, 20}}, {{55, 30}, {}, {100, 40}}}, S_cabinet_grid::Rail);
}

TEST_F(CabinetsTest, GridLeansATrophyAndLetsGoOfARole) {
    openEmpty(3);
    auto& grid = prop<S_cabinet_grid>(S_cabinet_grid::Rail);
    Movable& trophy = spawn("D_trophy");
    carry(trophy, grid, {90, 40});
    EXPECT_EQ(trophy.rotate(), 10);
    // The trophy's right side is set to 60, so its middle lies half its width on the screen to the
    // left of that.
    EXPECT_NEAR(trophy.px(), 60 - trophy.cw() * VOSPEL_BG_SCALE2 / 2, 0.01);

    Role& baby = spawnRole("32");
    baby.contentSize({90, baby.ch()});
    carry(baby, grid, {50, 40});
    ASSERT_EQ(baby.holder(), &grid);
    // While it sits in the grid, the role is left out of detection; picking it up must undo this,
    // or the role would stay so for good.
    EXPECT_TRUE(baby._ignoreDetect);
    pickUp(baby);
    EXPECT_FALSE(baby._ignoreDetect);
}

TEST_F(CabinetsTest, FridgeTakesThingsOnItsOpenSideAndComesBackOpenInSilence) {
    openEmpty(3);
    game().wait(0.2);
    tap(prop<S_cabinet_door>(1));
    EXPECT_EQ(timesHeard("sfx26104040"), 1);
    // Only the side uncovered by the door takes things: the drop at 40 goes in and moves to 58,
    // the one at 200 falls.
    expectDrops<S_snackFridge>({{{40, 140}, Vec2{58, 128}}, {{200, 140}, {}}});

    // Empties the log, so that the count below covers the rebuilding alone: the door comes back
    // open without playing its sound again.
    game().takeLog();
    rideAwayAndBack();
    EXPECT_EQ(prop<S_cabinet_door>(1).point(), Vec2(-19, 130));
    EXPECT_EQ(timesHeard("sfx26104040"), 0);
    tap(prop<S_cabinet_door>(1));
    EXPECT_EQ(prop<S_cabinet_door>(1).point(), Vec2(30, 155));
}

TEST_F(CabinetsTest, DessertShelvesNeedTheDoorOpen) {
    openEmpty(5);
    // The shut cabinet refuses a drop in its very middle.
    expectDrops<S_dessert_cabinet>({{{80, 100}, {}}});
    tap(prop<S_dessert_door>());
    EXPECT_EQ(timesHeard("sfx26126002"), 1);
    // With the door open, x is kept between 45 and 120, and the levels are at 25 and 110. A block
    // 65 high is too tall, and x = 200 is outside.
    expectDrops<S_dessert_cabinet>(
        {{{10, 130}, Vec2{45, 110}}, {{170, 10}, Vec2{120, 25}}, {{80, 100}, {}, {40, 65}}, {{200, 100}, {}}});
}

TEST_F(CabinetsTest, CompartmentsFollowTheirGlassDoors) {
    for (const Size screen : support::kShapes) {
        openEmpty(1, screen);
        tap(prop<S_floor1cabinet3>(), Vec2{110, 300});
        // One door has been moved, so only the compartment behind it takes a drop. The other four
        // cases hit the side still covered or the cupboards below, whose doors are shut.
        expectDrops<S_floor1cabinet3>(
            {{{60, 260}, Vec2{88.4, 246.6}}, {{180, 250}, {}}, {{240, 250}, {}}, {{110, 160}, {}}, {{110, 40}, {}}});
    }
    tap(prop<S_floor1cabinet3>(), Vec2{240, 300});
    // The drop at {180, 250}, refused above, is taken now that the other side is uncovered. A
    // block 71 high is too tall here.
    expectDrops<S_floor1cabinet3>({{{180, 250}, Vec2{180, 246.6}}, {{120, 240}, {}, {40, 71}}});
}

TEST_F(CabinetsTest, ADropInTheOverlapIsHandledOnce) {
    openEmpty(1);
    auto& cabinet = prop<S_floor1cabinet3>();
    tap(cabinet, Vec2{110, 300});
    game().takeLog();
    // The place belongs to two compartments, one open and one shut. Had both handled the drop, the
    // sound of the other answer would be heard too, or the same one twice.
    carry(block(), cabinet, {180, 250});
    EXPECT_EQ(timesHeard("sfx26100003"), 1);
    EXPECT_EQ(timesHeard("sfx26100002"), 0);
}

TEST_F(CabinetsTest, CupboardsShrinkWhatIsLargeAndTheirDoorsDoNotDrift) {
    openEmpty(1);
    tapEvery<S_cabinet3door>();
    // A block 120 wide is taken and one 150 wide is not, both 80 high.
    expectDrops<S_floor1cabinet3>({{{60, 60}, Vec2{88.8, 43}},
                                   {{190, 20}, Vec2{213.7, 32.9}},
                                   {{240, 40}, Vec2{240, 40}, {120, 80}},
                                   {{120, 20}, {}, {150, 80}}});
    // The door has been rebuilt twice by expectDrops and still stands exactly at its open place;
    // the next tap brings it exactly to its shut one.
    EXPECT_EQ(prop<S_cabinet3door>(1).point(), Vec2(16, 83));
    tap(prop<S_cabinet3door>(1));
    EXPECT_EQ(prop<S_cabinet3door>(1).point(), Vec2(58, 83));

    Role& role = spawnRole();
    auto& cabinet = prop<S_floor1cabinet3>();
    // Puts the role near the left side and calls putRoleNode directly, without a drag; the cabinet
    // must bring it from x = 20 to 140.
    role.worldpoint(cabinet.toWorld({20, 100}));
    cabinet.putRoleNode(role);
    game().wait(1);
    EXPECT_NEAR(bottomIn(role, cabinet).x, 140, 0.01);
}

TEST_F(CabinetsTest, ACupboardDoorKeepsItsStateOverARideAndARestart) {
    openEmpty(1);
    tapEvery<S_cabinet3door>();
    // A second tap shuts door 1 while door 2 stays open, so a state shared by both doors would
    // show.
    tap(prop<S_cabinet3door>(1));
    game().wait(0.5);
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_FALSE(prop<S_cabinet3door>(1).isOpen());
        EXPECT_TRUE(prop<S_cabinet3door>(2).isOpen());
        visit == 0 ? rideAwayAndBack() : restart();
    }
}

TEST_F(CabinetsTest, ALargeThingLetGoHighInACupboardIsShrunkOnceForGood) {
    openEmpty(1);
    tapEvery<S_cabinet3door>();
    Movable& item = block({105, 60});
    // Read before the drop, as the cupboard changes the scale. Shrunk once, the item is at 0.75 of
    // this; a second time, on being rebuilt, would make it 0.5625.
    const double size = item._size;
    const RecordId id = item._myInfo.id;
    carry(item, prop<S_floor1cabinet3>(), {240, 100});
    const auto look = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(again(id).holder(), &prop<S_floor1cabinet3>());
        EXPECT_NEAR(again(id).scale(), 0.75 * size, 1e-6);
    };
    look("as dropped");
    rideAwayAndBack();
    look("after a ride");
    restart();
    look("after a restart");
}

TEST_F(CabinetsTest, AnOversizedFirstAidCaseFitsACupboardOnlyWhileOpened) {
    openEmpty(1);
    tapEvery<S_cabinet3door>();
    for (const int openTag : {1, 2}) {
        auto& cabinet = prop<S_floor1cabinet3>();
        Movable& box = spawn("D_medicalbox", {{"openTag", openTag}, {"size", 1.6 / VOSPEL_BG_SCALE2}});
        const bool opened = box.image().ends_with("open.png");
        EXPECT_EQ(opened, openTag == 2);
        carry(box, cabinet, {240, 20});
        // Both cases have the same size parameter and are dropped at the same place, so only the
        // open picture makes the difference.
        EXPECT_EQ(box.holder() == &cabinet, opened);
        box.remove();
    }
}

TEST_F(CabinetsTest, AMirroredCabinetStandsOverTheSameCompartments) {
    openEmpty(1);
    auto& plain = prop<S_floor1cabinet3>();
    // Built at the point and under the parent of the plain one, so that the two can be measured
    // against each other.
    auto& mirrored =
        LifeTool::loadUI<S_floor1cabinet3>({{"position", plain.point()}, {"isFlix", true}}, *plain.parent());
    // Walks along the line at height 200 and gives the first and the last x that is painted. If
    // nothing is, at(0) throws before back() is reached.
    const auto paintedSpan = [](const LifeNode& cabinet) {
        std::vector<int> xs;
        for (int x = 0; x < 360; ++x) {
            if (cabinet.isPaintedAt(cabinet.toWorld({x, 200}))) xs.push_back(x);
        }
        return Vec2{xs.at(0), xs.back()};
    };
    EXPECT_LT((paintedSpan(mirrored) - paintedSpan(plain)).length(), 6);
}

TEST_F(CabinetsTest, ADoorFollowsItsOwnRecordAndStaysShutDuringARenovation) {
    openEmpty(3);
    auto& fridge = prop<S_snackFridge>();
    const Params doorInfo{{"open", Vec2{-40, 120}}, {"close", Vec2{20, 150}}};
    for (const bool renovation : {false, true}) {
        fridge._isCanRenovation = renovation;
        // The record brings its own open and shut places and the status 1. In a renovation the
        // door must ignore that status and stand at its shut place, where it can still be touched.
        auto& door = LifeTool::loadUI<S_cabinet_door>({{"status", 1}, {"doorInfo", doorInfo}}, fridge);
        game().step();
        EXPECT_EQ(door.point(), renovation ? Vec2(20, 150) : Vec2(-40, 120));
        EXPECT_EQ(door._ignoreDetect, !renovation);
        door.remove();
    }
    for (const bool mirrored : {false, true}) {
        auto& door = LifeTool::loadUI<S_cabinet_door>({{"isFlipX", mirrored}}, fridge);
        game().step();
        tap(door);
        // The tap that moves the door must leave its mirroring as it was built.
        EXPECT_EQ(door.flipX(), mirrored);
        door.remove();
    }
}

TEST_F(CabinetsTest, ToothCabinetHasItsOwnCupboards) {
    openEmpty(2);
    tap(prop<S_cabinet3door>(2));
    // Only door 2 has been opened: the drop at x = 260 goes in behind it, and the one at 100 meets
    // a shut door. The two upper compartments take things without a door being touched.
    expectDrops<S_toothcabinet>(
        {{{260, 50}, Vec2{260, 42.9}}, {{100, 50}, {}}, {{60, 260}, Vec2{78, 243}}, {{130, 170}, Vec2{130, 160}}});
}

TEST_F(CabinetsTest, FrontedCabinetsHaveTwoLevels) {
    openEmpty(2);
    // The levels are at 30 and 170, and x is kept between 50 and 140; a block 140 wide is refused.
    expectDrops<S_disinfection_cabinet>(
        {{{10, 50}, Vec2{50, 30}}, {{190, 300}, Vec2{140, 170}}, {{100, 50}, {}, {140, 40}}});
    openEmpty(4);
    // The upper level also takes what is let go below it: from 71 the item goes up to 100.
    expectDrops<S_hospital_cabinet>({{{10, 40}, Vec2{45, 15}}, {{170, 71}, Vec2{135, 100}}, {{90, 40}, {}, {40, 80}}});
    expectDrops<S_right_cabinet2>({{{40, 50}, Vec2{70, 15}}, {{130, 300}, Vec2{100, 160}}, {{90, 200}, {}, {101, 40}}});
}

TEST_F(CabinetsTest, WardrobeIsOpenWhileItsDoorsStandTogether) {
    openEmpty(4);
    expectDrops<S_right_cabinet>({{{60, 100}, {}}});
    tap(prop<S_right_cabinet>(), Vec2{41, 150});
    // The limit on x is for the item's middle and not its edge: at widths 40 and 100 alike, 5
    // becomes 10. A width of 151 is refused.
    expectDrops<S_right_cabinet>({{{60, 100}, Vec2{60, 20}},
                                  {{5, 100}, Vec2{10, 20}},
                                  {{5, 100}, Vec2{10, 20}, {100, 40}},
                                  {{100, 30}, {}, {151, 40}}});
    tap(prop<S_right_cabinet>(), Vec2{140, 150});
    EXPECT_FALSE(prop<S_right_cabinet>().isOpen());

    auto& door = *prop<S_right_cabinet>().door2;
    // Puts the door at neither of its two places. The first tap must send it to 41, and the next
    // to 140.
    door.p(60, door.py());
    for (const double x : {41, 140}) {
        tap(door);
        EXPECT_EQ(door.px(), x);
    }
}

TEST_F(CabinetsTest, ARollerBlindIsRebuiltRolledUp) {
    openEmpty(4);
    tap(prop<S_roller_blind>());
    EXPECT_TRUE(prop<S_roller_blind>().image().ends_with("roller_blind_2.png"));
    tap(prop<S_roller_blind>());
    EXPECT_TRUE(prop<S_roller_blind>().image().ends_with("roller_blind_1.png"));
    // Down again, and then the floor is rebuilt: the first picture must be back, although nobody
    // rolled the blind up.
    tap(prop<S_roller_blind>());
    rideAwayAndBack();
    EXPECT_TRUE(prop<S_roller_blind>().image().ends_with("roller_blind_1.png"));
    tap(prop<S_roller_blind>());
    restart();
    EXPECT_TRUE(prop<S_roller_blind>().image().ends_with("roller_blind_1.png"));
}

TEST_F(CabinetsTest, CabinetDrawersTakeAndGiveOnlyWhileOpen) {
    openEmpty(1);
    for (const int tag : {1, 2}) {
        auto& drawer = prop<S_cabinetdrawer>(tag);
        const Vec2 shutAt = drawer.point();
        Movable& item = block({40, 30});
        carry(item, drawer, {80, 20});
        EXPECT_TRUE(isOnFloor(item));
        carryToFloor(item);

        // The second tap falls into the drawer's move and must be ignored; if it counted, the
        // drawer would be shut again.
        tapOn(drawer, Vec2{10, 10});
        tap(drawer, Vec2{10, 10});
        ASSERT_TRUE(drawer.isOpen());
        carry(item, drawer, {80, 60});
        ASSERT_EQ(item.holder(), &drawer);
        EXPECT_NEAR(item.z(), -46, 0.01);
        // Clears out the other contents, so that the touches at {80, 60} below can meet no item
        // but this one.
        for (DynamicNode* other : drawer.childrenOf<DynamicNode>()) {
            if (other != &item) other->remove();
        }

        tap(drawer, Vec2{10, 10});
        // The drawer is shut again. A finger where the item lies must not pick it up, nor may the
        // move that follows drag it out.
        game().down(drawer.toWorld({80, 60}));
        EXPECT_FALSE(item.isHeld());
        game().move(drawer.toWorld({120, 60}));
        game().up();

        tap(drawer, Vec2{10, 10});
        const RecordId id = item._myInfo.id;
        // Restarted with the drawer open: it is rebuilt at its shut place with the item still
        // inside, and must be opened before it gives the item back.
        restart();
        auto& rebuilt = prop<S_cabinetdrawer>(tag);
        EXPECT_EQ(rebuilt.point(), shutAt);
        EXPECT_EQ(again(id).holder(), &rebuilt);
        tap(rebuilt, Vec2{10, 10});
        carryToFloor(again(id));
        EXPECT_TRUE(isOnFloor(again(id)));
        tap(rebuilt, Vec2{10, 10});
    }
    expectDrops<S_chest>({{{20, 270}, Vec2{34, 222}}});
}

TEST_F(CabinetsTest, BothCabinetDrawersCanBeOpenAndInUseAtOnce) {
    openEmpty(1);
    for (const int tag : {1, 2}) {
        auto& drawer = prop<S_cabinetdrawer>(tag);
        Movable& item = block({40, 30});
        // A shut drawer gives no answer at all, while an open one answers with a refusal for an
        // item outside it.
        EXPECT_EQ(drawer.judgeDetect(item), std::nullopt);
        // Drawer 1 is not shut before the second round, so drawer 2 is opened and filled beside
        // it.
        tap(drawer, Vec2{80, 40});
        ASSERT_TRUE(drawer.isOpen()) << tag;
        EXPECT_EQ(drawer.judgeDetect(item), Answer::Refused) << "it lies on the floor below";
        carry(item, drawer, {80, 55});
        EXPECT_EQ(item.holder(), &drawer);
    }
}

TEST_F(CabinetsTest, AMirroredDrawerFrontMovesToTheOtherSideOfItsChest) {
    openEmpty(1);
    auto& drawer = prop<S_cabinetdrawer>(1);
    Node& front = *game().findPictures("draw1_1.png").back();
    front.px(80);
    drawer.setFilpXStatus(true);
    // 80 and 110 are equally far from 95, so the front has changed sides about that line.
    EXPECT_EQ(front.px(), 110);
}

TEST_F(CabinetsTest, ADrumstickStandsUprightAtTheBackOfASmallDrawer) {
    openEmpty(3);
    tap(prop<S_drawer>(2));
    Movable& stick = spawn("D_drumstick");
    const RecordId id = stick._myInfo.id;
    carry(stick, prop<S_drawer>(2), {20, 30});
    for (int visit = 0; visit < 2; ++visit) {
        auto& drawer = prop<S_drawer>(2);
        EXPECT_NEAR(again(id).py(), 82, 0.01);
        EXPECT_EQ(again(id).rotate(), 0);
        // The stick's foot is at 82, below the top edge of the drawer, which therefore hides it.
        EXPECT_LT(82, drawer.ch()) << "the open drawer reaches up behind it";
        rideAwayAndBack();
        // The ride leaves the drawer shut, so it has to be opened again for the second look.
        tap(prop<S_drawer>(2));
    }
}

TEST_F(CabinetsTest, ToyDrawersJumpOutAndAreBuiltShut) {
    struct Variant {
        int tag;
        Vec2 travel, rest;
    };
    openEmpty(3);
    // Each drawer has its own way out: two go straight down, and 3 and 4 also move 8 to the left
    // or to the right.
    for (const auto& [tag, travel, rest] : {Variant{1, {0, -60}, {50, 40}}, Variant{2, {0, -26}, {50, 20}},
                                            Variant{3, {-8, -20}, {50, 20}}, Variant{4, {8, -16}, {50, 20}}}) {
        SCOPED_TRACE(tag);
        expectDrops<S_drawer>({{{45, 5}, {}, {40, 20}}}, tag);
        // Taken only after the first table, which ends in a restart; an earlier reference would
        // point to a node that is gone.
        auto& drawer = prop<S_drawer>(tag);
        const Vec2 shutAt = drawer.point();
        tap(drawer);
        EXPECT_NEAR((drawer.point() - shutAt - travel).length(), 0, 0.01);
        expectDrops<S_drawer>({{{50, 30}, rest}}, tag);
        // The second table has restarted the game with the drawer open, and it must be back where
        // it was before the tap.
        EXPECT_EQ(prop<S_drawer>(tag).point(), shutAt);
    }
}

TEST_F(CabinetsTest, AToyDrawerOpensFromItsFrontOnly) {
    openEmpty(3);
    auto& drawer = prop<S_drawer>(4);
    // Measured while the drawer is shut, when its height is that of the front: 10 above is the
    // rim, 5 below the top is the front.
    const double frontTop = drawer.ch();
    tap(drawer, Vec2{45, frontTop + 10});
    EXPECT_FALSE(drawer.isOpen()) << "the rim above the front";
    tap(drawer, Vec2{45, frontTop - 5});
    EXPECT_TRUE(drawer.isOpen());
}

TEST_F(CabinetsTest, ToothDoorSlidesBetweenItsTwoPlaces) {
    openEmpty(2);
    tapOn(prop<S_toothdoor>(2));
    // Comes while the door is still sliding from the tap before and must not turn it round: the
    // two taps make one move.
    tap(prop<S_toothdoor>(2));
    EXPECT_EQ(prop<S_toothdoor>(2).point(), Vec2(45, 33));
    restart();
    EXPECT_EQ(prop<S_toothdoor>(2).point(), Vec2(45, 33));
    tap(prop<S_toothdoor>(2));
    EXPECT_EQ(prop<S_toothdoor>(2).point(), Vec2(45, 14));

    Movable& key = spawn("D_key");
    carry(key, prop<S_toothdoor>(2), {30, 10});
    EXPECT_TRUE(isOnFloor(key));
}

TEST_F(CabinetsTest, SafeOpensToItsKeyWhichIsNeverLost) {
    openEmpty(2);
    // Searches anew on each call, because the tables below rebuild the safe and with it the key.
    // Gives null if no key is inside.
    const auto key = [&]() -> Movable* {
        for (DynamicNode* item : prop<S_safeBox>().childrenOf<DynamicNode>()) {
            if (item->is("d_key")) return item;
        }
        return nullptr;
    };
    expectDrops<S_safeBox>({{{50, 30}, {}}});
    // The key, carried within its own safe, opens it; the same drop that was refused before then
    // comes to rest at 22.
    carry(*key(), prop<S_safeBox>(), {45, 30}, 2);
    expectDrops<S_safeBox>({{{50, 30}, Vec2{50, 22}}});

    carry(*key(), prop<S_safeBox>(), {50, 30});
    // Let go in the open safe, the key does not stay with the other things but returns to its
    // place above them.
    EXPECT_GT(key()->py(), 100);
    tap(prop<S_safeBox>(), Vec2{124, 50});
    EXPECT_EQ(prop<S_safeBox>()._status, S_safeBox::Locked);

    key()->remove();
    rideAwayAndBack();
    // The key was taken out of the game altogether, yet a rebuilt safe has one again; otherwise it
    // could not be opened any more.
    EXPECT_NE(key(), nullptr);
}

TEST_F(CabinetsTest, IncompleteLayoutsDoNoHarm) {
    openEmpty(1);
    WorldNode& world = LifeTool::rootNode();
    const Params place{{"position", Vec2{world.viewCentre(), 100}}, {"z", 0}};
    // These records give little more than a place, and the drawer's tag 9 is none of the four used
    // above. Nothing is asserted: the test passes if building, tapping and dropping run through.
    for (const LayoutEntry& entry :
         {LayoutEntry{"S_dessert_cabinet", place}, LayoutEntry{"S_cabinetdrawer", place},
          LayoutEntry{"S_drawer", place.with("tag", 9)}, LayoutEntry{"S_right_cabinet", place}}) {
        LifeNode& built = LifeTool::loadUI(entry, world);
        tap(built);
        carry(block(), built, {60, 30});
    }
}

} // namespace
} // namespace kelvora::hospital
