/*
 * Drops things over the furniture of all five floors and checks where they come to rest. A table
 * of releases drives the main test, which places a book for every row, then checks the whole floor
 * again after a lift ride and after a restart. The other tests cover what the table can't express:
 * characters at desks, a size that varies with the screen, and the flag set behind a rail. Each
 * floor is cleared first, because anything left standing there could take a drop meant for the
 * furniture.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_desk1_4.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk4_1.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk4_2.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk_2_1.hpp"
#include "support/HospitalTest.hpp"
#include "support/Vacate.hpp"

namespace kelvora::hospital {
namespace {

/// A book, 40 wide and 52 high at size 1, is released over a prop.
struct Release {
    // The floor to open; the main test skips the rows of other floors.
    int floor;
    const char* prop;
    // In the coordinates of the prop, like `rests`, which is compared with the middle of the
    // book's bottom edge there.
    Vec2 at;
    /// Nothing when it has to reach the floor.
    std::optional<Vec2> rests;
    // A factor on the book's screen measure: 2.4 makes it 96 wide and 124.8 high, too large for a
    // place that might take it at size 1.
    double size = 1;
};

// Rows of one floor run in this order and their books stay where they land, so a new row meets the
// books of those before it. The first row is released at x 60 and pulled in to 97 at the same
// height; the third, at {255, 100} over the same desk, finds no zone and goes to the floor.
const std::vector<Release> kReleases{
    {1, "s_desk1_4", {60, 72}, Vec2{97, 72}},
    {1, "s_desk1_4", {215, 143}, Vec2{170, 143}},
    {1, "s_desk1_4", {255, 100}, {}},
    {1, "s_desk1_3", {130, 200}, Vec2{141, 136}},
    {1, "s_desk1_3", {420, 200}, Vec2{305, 162}},
    {1, "s_desk1_3", {150, 60}, {}},
    {1, "s_desk1_5", {480, 250}, Vec2{463, 184}},
    {1, "s_desk1_5", {360, 250}, Vec2{360, 213}},
    {1, "s_desk1_5", {60, 200}, Vec2{87, 146}},
    {1, "s_desk1_5", {340, 115}, Vec2{308, 125}},
    {1, "s_desk1_5", {120, 130}, {}, 2.4},
    {1, "s_floor1cabinet2", {30, 60}, Vec2{100, 22}},
    {2, "s_dentist_desk", {250, 300}, Vec2{265, 210}},
    {2, "s_dentist_desk", {20, 100}, Vec2{70, 100}},
    {2, "s_dentist_desk", {260, 100}, {}},
    {2, "s_ophthalmologyDesk", {70, 290}, Vec2{140, 270}},
    {2, "s_ophthalmologyDesk", {190, 40}, Vec2{220, 60}},
    {2, "s_ophthalmologyDesk", {120, 120}, {}},
    {2, "s_desk_4", {45, 126}, Vec2{45, 126}},
    {2, "s_desk_4", {250, 150}, Vec2{210, 115}},
    {2, "s_desk_4", {100, 30}, {}},
    {3, "s_desk4_1", {60, 290}, Vec2{190, 241}},
    {3, "s_desk4_1", {490, 200}, Vec2{454, 167}},
    {3, "s_desk4_1", {200, 120}, {}},
    {3, "s_desk4_2", {260, 160}, Vec2{216, 140}},
    {3, "s_desk4_2", {140, 80}, {}},
    {3, "s_shelf", {150, 120}, Vec2{123, 43}},
    {3, "S_bookshelf", {10, 40}, Vec2{25, 5}},
    {3, "s_storage_room", {400, 300}, Vec2{360, 150}},
    {4, "s_bed_table_1", {25, 60}, Vec2{40, 125}},
    {4, "s_bed_table_2", {150, 145}, Vec2{140, 130}},
    {4, "s_bed_table_2", {90, 20}, {}},
    {4, "s_desk_2_1", {40, 60}, Vec2{170, 100}},
    {4, "s_desk_2_1", {260, 150}, Vec2{300, 80}},
    {4, "s_desk_2_1", {480, 170}, Vec2{470, 140}},
    {4, "s_desk_4_1", {80, 100}, Vec2{80, 100}},
    {4, "s_desk_4_1", {80, 50}, {}},
    {4, "s_desk_4_2", {140, 50}, Vec2{130, 100}},
    {4, "s_desk_4_2", {160, 120}, Vec2{170, 80}},
    {4, "s_desk_4_tv", {70, 80}, Vec2{70, 80}},
    {4, "s_desk_4_tv", {130, 40}, {}},
    {4, "s_desk_game", {300, 115}, Vec2{300, 115}},
    {4, "s_desk_game", {320, 40}, {}},
    {4, "s_desk_microwave", {295, 20}, Vec2{280, 70}},
    {5, "s_kitchen_desk", {60, 220}, Vec2{100, 200}},
    {5, "s_kitchen_desk", {165, 100}, Vec2{150, 100}},
    {5, "s_kitchen_desk", {100, 40}, {}},
    {5, "s_seasoning_table", {10, 69}, Vec2{35, 25}},
    {5, "s_seasoning_table", {180, 71}, Vec2{150, 100}},
    {5, "s_glass_box", {10, 60}, Vec2{50, 10}},
    {5, "s_plate_board", {10, 44}, Vec2{40, 30}},
    {5, "s_plate_board", {120, 46}, Vec2{120, 75}},
    {5, "s_plate_board", {120, 20}, {}, 1.6},
    {5, "s_toilet_shelf", {10, 33}, Vec2{55, 33}},
};

class PutDownTest : public support::HospitalTest {
protected:
    // Returns the first prop of that category and throws if the floor has none, so a mistyped row
    // fails with its name in the message.
    StaticNode& propOf(std::string_view category) {
        for (StaticNode* found : game().findAll<StaticNode>()) {
            if (found->is(category)) return *found;
        }
        throw std::runtime_error("the floor has no " + std::string(category));
    }

    /// So that nothing but the furniture is offered a drop.
    void clearFloor() {
        support::vacateProps(game());
        for (Movable* node : game().findAll<Movable>()) {
            // The list was taken before the loop began, so a node in it may already be gone when
            // its turn comes.
            if (!node->isRemoved()) node->remove();
        }
        game().step();
    }

    void expectResult(const Release& release, const Movable& book) {
        SCOPED_TRACE(testing::Message() << release.prop << " at " << release.at.x << ", " << release.at.y);
        // A book on the floor has no exact place to compare, so these rows end here without
        // looking the furniture up.
        if (!release.rests) {
            EXPECT_TRUE(isOnFloor(book));
            return;
        }
        const StaticNode& furniture = propOf(release.prop);
        // Stops on the wrong holder, as the coordinates below mean something only relative to this
        // prop.
        ASSERT_EQ(book.holder(), &furniture);
        EXPECT_NEAR(bottomIn(book, furniture).x, release.rests->x, 0.1);
        EXPECT_NEAR(bottomIn(book, furniture).y, release.rests->y, 0.1);
    }
};

TEST_F(PutDownTest, ThingsRestInTheirZonesOrOnTheFloorAndStayThere) {
    for (int floor = 1; floor <= 5; ++floor) {
        // Floors 1 to 5 use shapes 1, 2, 0, 1 and 2, so each of these three is met without running
        // every floor on every shape.
        open(floor, {.size = support::kShapes[floor % 3]});
        clearFloor();
        std::vector<std::pair<Release, RecordId>> done;
        for (const Release& release : kReleases) {
            if (release.floor != floor) continue;
            // Props judge what is dropped by its size on the screen: the book measures the same there on every shape.
            Movable& book = spawn("D_book", {{"size", release.size / VOSPEL_BG_SCALE2}});
            carry(book, propOf(release.prop), release.at);
            expectResult(release, book);
            // Keeps the id and not the reference, because the book is looked up again after the
            // ride and after the restart.
            done.emplace_back(release, book._myInfo.id);
        }
        rideAwayAndBack();
        for (const auto& [release, id] : done) expectResult(release, again(id));
        restart();
        for (const auto& [release, id] : done) expectResult(release, again(id));
    }
}

TEST_F(PutDownTest, OnWideScreensTheBookshelfTakesTheXylophoneAsItMeasuresThere) {
    for (const Size shape : {Size{1280, 720}, Size{1680, 720}}) {
        SCOPED_TRACE(shape.w);
        open(3, {.size = shape});
        clearFloor();
        // Spawned without a size, unlike the books above, so nothing evens out its measure between
        // the two shapes.
        Movable& xylophone = spawn("D_toy", {{"tag", 37}});
        // Makes sure that tag 37 still stands for the xylophone; with another toy the test would
        // prove nothing.
        ASSERT_THAT(xylophone.image(), testing::HasSubstr("xylophone"));
        StaticNode& shelf = propOf("S_bookshelf");
        carry(xylophone, shelf, {shelf.cw() / 2, 40});
        EXPECT_EQ(xylophone.holder(), &shelf);
    }
}

TEST_F(PutDownTest, OneCharacterAtATimeStandsBehindTheNursesDesk) {
    open(4);
    clearFloor();
    Role& first = spawnRole("54");
    const RecordId id = first._myInfo.id;
    carry(first, prop<S_desk_2_1>(), {100, 60});
    restart();

    auto& desk = prop<S_desk_2_1>();
    // Released at {100, 60} but stood at {266, 50}: the desk has a fixed place for its character,
    // and a restart keeps it.
    EXPECT_NEAR((again(id).point() - Vec2{266, 50}).length(), 0, 0.01);
    // A negative z puts the character behind the desk.
    EXPECT_LT(again(id).z(), 0);
    Role& second = spawnRole();
    carry(second, desk, {100, 60});
    EXPECT_TRUE(isOnFloor(second));
    // The place has to be emptied first. The second role is refused while it is taken and accepted
    // afterwards, even from the other end of the desk at x 400.
    carry(again(id), LifeTool::rootNode(), {1750, 40});
    carry(second, desk, {400, 60});
    EXPECT_EQ(second.holder(), &desk);
}

TEST_F(PutDownTest, PatientsLineUpInFrontOfTheReceptionDesk) {
    open(1);
    clearFloor();
    Role& patient = spawnRole();
    auto& desk = prop<S_desk1_4>();
    carry(patient, desk, {100, 150});
    EXPECT_TRUE(isOnFloor(patient));
    // The desk doesn't hold the patient: he keeps the x he was released at, 100, and his feet are
    // set 90 above the root node's origin.
    EXPECT_NEAR(patient.getBottomY() - LifeTool::rootNode().py(), 90, 0.1);
    EXPECT_NEAR(bottomIn(patient, desk).x, 100, 0.1);
}

TEST_F(PutDownTest, TheChangingTableTakesOnlyBabiesAndADeskWithoutACabinetHandsOnToTheFloor) {
    open(3);
    clearFloor();
    auto& table = prop<S_desk4_1>();
    // The same release for both roles, so only who they are can make the difference. The baby also
    // has to end up on the table, since the next step takes it from there.
    for (const auto& [name, taken] : {std::pair{"9", false}, {"31", true}}) {
        Role& role = spawnRole(name);
        carry(role, table, {250, 220});
        EXPECT_EQ(role.holder() == &table, taken) << name;
    }
    Movable& baby = *table.childrenOf<Role>().at(0);
    // Called directly instead of through a drop, to reach the case where the desk has to pass the
    // baby on to the floor.
    prop<S_desk4_2>().placeFixPos(baby);
    EXPECT_TRUE(isOnFloor(baby));
}

TEST_F(PutDownTest, NothingIsStackedBehindARailUntilItIsTakenOut) {
    open(5);
    for (const char* category : {"s_seasoning_table", "s_plate_board"}) {
        // Repeated for each prop so that the plate of the first pass doesn't lie about in the
        // second.
        clearFloor();
        Movable& plate = spawn("D_plate");
        const RecordId id = plate._myInfo.id;
        carry(plate, propOf(category), {90, 20});
        // The flag goes with the place: set when the plate goes behind the rail, still set after a
        // ride, and cleared once it is carried to the floor.
        EXPECT_TRUE(plate._ignoreDetect) << category;
        rideAwayAndBack();
        EXPECT_TRUE(again(id)._ignoreDetect) << category;
        carryToFloor(again(id));
        EXPECT_FALSE(again(id)._ignoreDetect) << category;
    }
}

} // namespace
} // namespace kelvora::hospital
