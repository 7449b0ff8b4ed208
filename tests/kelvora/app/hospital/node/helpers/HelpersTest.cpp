/*
 * Drops balls and roles on the helper nodes that stand in for parts of the scenery, and checks
 * whether they hold a thing, shift it or keep it out. Most landings go through a table of release
 * and resting points in the helper's own coordinates. Seats and chairs are tested with roles
 * instead, including who is refused and what a restart brings back.
 */
#include "kelvora/app/hospital/node/building/S_topChair.hpp"
#include "kelvora/app/hospital/node/helpers/S_column.hpp"
#include "kelvora/app/hospital/node/helpers/S_empty_shelf.hpp"
#include "kelvora/app/hospital/node/helpers/S_fence.hpp"
#include "kelvora/app/hospital/node/helpers/S_place1.hpp"
#include "kelvora/app/hospital/node/helpers/S_place2.hpp"
#include "kelvora/app/hospital/node/helpers/S_place_area.hpp"
#include "kelvora/app/hospital/node/helpers/S_putNode.hpp"
#include "kelvora/app/hospital/node/helpers/S_seat.hpp"
#include "kelvora/app/hospital/node/helpers/S_topChairHelp.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

constexpr int kBall = 2;
// Half of this, 26, shows up in the expected places, since a ball is kept inside an edge or pushed
// clear of it by that much.
constexpr double kBallWidth = 52;

struct HelpersTest : support::HospitalTest {
    /// It measures `kBallWidth` on the screen, by which props judge it, whatever the shape.
    Movable& ball() { return spawn("D_toy", {{"tag", kBall}, {"size", 1 / VOSPEL_BG_SCALE2}}); }

    struct Case {
        Vec2 released;
        /// Absent when the helper does not take it.
        std::optional<Vec2> rests;
    };

    // The same node goes through the cases in order, each time picked up from where the last one
    // left it. A case without a resting point checks only that the helper doesn't hold it, not
    // where it went.
    void expectLandings(const LifeNode& helper, Movable& node, std::initializer_list<Case> cases) {
        for (const auto& [released, rests] : cases) {
            SCOPED_TRACE(testing::Message() << helper._categoryName << " at " << released.x << ", " << released.y);
            carry(node, helper, released);
            EXPECT_EQ(node.holder() == &helper, rests.has_value());
            if (rests) {
                EXPECT_LT((bottomIn(node, helper) - *rests).length(), 0.01);
            }
        }
    }
};

TEST_F(HelpersTest, BoardsAndTablesPullThingsOntoThemselves) {
    open(1);
    expectLandings(prop<S_empty_shelf>(6), ball(), {{{180, 40}, Vec2{134, 0}}, {{150, -20}, {}}});
    expectLandings(prop<S_empty_shelf>(7), ball(), {{{-10, 60}, Vec2{36, 20}}});
    open(5);
    // Released at x 5, the ball is moved to 26 so that its left edge meets x 0; released just
    // below the area, at y -1, it isn't taken.
    expectLandings(prop<S_place_area>(), ball(), {{{5, 50}, Vec2{26, 20}}, {{140, -1}, {}}});
}

TEST_F(HelpersTest, TheSofaHasALongPartAndTheTrampolineIsForRoles) {
    open(3);
    expectLandings(prop<S_place1>(), ball(),
                   {{{170, -50}, Vec2{186, -50}},
                    {{395, 90}, Vec2{374, 40}},
                    {{140, 20}, Vec2{140, 20}},
                    {{300, 40}, {}},
                    {{100, -10}, {}}});
    open(5);
    S_place2& trampoline = prop<S_place2>();
    expectLandings(trampoline, ball(), {{{140, 30}, {}}});

    Role& role = spawnRole();
    const RecordId id = role._myInfo.id;
    // With no time to settle, the role is caught in mid-fall, when it can't be picked up. After
    // the restart it is already at its resting height of 40.
    carry(role, trampoline, {140, 85}, 0);
    EXPECT_FALSE(role.canBePickedUp());
    restart();
    EXPECT_EQ(again(id).holder(), &prop<S_place2>()) << "it is saved as the fall begins";
    EXPECT_NEAR(again(id).py(), 40, 0.01);
    carryToFloor(again(id));
}

TEST_F(HelpersTest, ASeatTakesOneRoleAndRemembersIt) {
    open(5);
    Role& first = spawnRole();
    const RecordId id = first._myInfo.id;
    carry(first, prop<S_seat>(2), {30, 20});
    // The seat offset of the figure is subtracted, so it is the seat of the body and not the feet
    // that meets the stool, whatever the size of the role.
    EXPECT_NEAR(first.py(), 30 - first.figure().seatOffset(), 0.01);
    restart();

    S_seat& stool = prop<S_seat>(2);
    EXPECT_EQ(again(id)._status, Role::Sitting);
    Role& baby = spawnRole("31");
    // Refused because the first role still sits there; the same release succeeds once that one has
    // been carried off.
    expectLandings(stool, baby, {{{30, 20}, {}}});
    carry(again(id), LifeTool::rootNode(), {4900, 30});
    expectLandings(stool, baby, {{{30, 20}, Vec2{30, 50 - baby.figure().seatOffset()}}});
}

TEST_F(HelpersTest, FencesPartitionsAndColumnsKeepThingsOutOfThemselves) {
    open(5);
    const S_fence& fence = prop<S_fence>();
    const S_putNode& partition = prop<S_putNode>();
    Movable& thing = ball();
    const auto landsAt = [&](const LifeNode& helper, Vec2 released) {
        carry(thing, helper, released);
        EXPECT_TRUE(isOnFloor(thing));
        return bottomIn(thing, helper);
    };
    // Released at y 50, the ball is pushed out to 170 + 26 = 196; released below the fence, at y
    // -30, it keeps its x of 100.
    EXPECT_NEAR(landsAt(fence, {100, 50}).x, 170 + kBallWidth / 2, 0.01);
    EXPECT_NEAR(landsAt(fence, {100, -30}).x, 100, 0.01);
    // The partition puts it beside itself by its width on the floor.
    const double floorHalf = thing.cw() * thing._size / 2;
    for (const double y : {300.0, 60.0, 5.0}) {
        // The side is chosen by the middle of the partition, between 44 and 46: one goes left of x
        // 0, the other right of x 90, at each of the three heights.
        EXPECT_NEAR(landsAt(partition, {44, y}).x, -floorHalf, 0.01) << y;
        EXPECT_NEAR(landsAt(partition, {46, y}).x, 90 + floorHalf, 0.01) << y;
    }

    open(1);
    Movable& other = ball();
    carry(other, prop<S_column>(), {40, 300});
    EXPECT_LT(bottomIn(other, prop<S_column>()).y, 0);
}

TEST_F(HelpersTest, TheTallChairIsReachedFromBesideIt) {
    open(2);
    Role& role = spawnRole();
    carry(role, prop<S_topChairHelp>(), {175, 400});
    // The helper only catches the drop; the role is held by the chair itself.
    EXPECT_EQ(role.holder(), &prop<S_topChair>());
    carryToFloor(role);
    // With the chair gone, the helper has nothing to hand the role to, and the same drop ends on
    // the floor.
    prop<S_topChair>().remove();
    carry(role, prop<S_topChairHelp>(), {175, 400});
    EXPECT_TRUE(isOnFloor(role));
}

} // namespace
} // namespace kelvora::hospital
