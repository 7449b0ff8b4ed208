/*
 * Compares the box in which a prop catches drops with a table of expected boxes, on five floors
 * and on each shape. A row of kDropBoxes names a floor, a class and how that class stretches its
 * own world box. The test opens a floor, picks the rows for it, and holds getInteractiveBox of
 * each matching prop against worldBox changed by the row.
 */
#include <typeinfo>

#include "kelvora/app/hospital/node/fixtures/kitchen/S_conveyor_belt.hpp"
#include "kelvora/app/hospital/node/fixtures/kitchen/S_refrigerator4_1.hpp"
#include "kelvora/app/hospital/node/fixtures/leisure/S_swing.hpp"
#include "kelvora/app/hospital/node/fixtures/water/S_bathroom_sink.hpp"
#include "kelvora/app/hospital/node/fixtures/water/S_desk_5.hpp"
#include "kelvora/app/hospital/node/fixtures/water/S_fishtank.hpp"
#include "kelvora/app/hospital/node/fixtures/water/S_sink.hpp"
#include "kelvora/app/hospital/node/fixtures/water/S_sink4_1.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_dessert_cabinet.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_disinfection_cabinet.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_hospital_cabinet.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_right_cabinet2.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk_4.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_kitchen_desk.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_ophthalmologyDesk.hpp"
#include "kelvora/app/hospital/node/furniture/dustbins/S_dustbin.hpp"
#include "kelvora/app/hospital/node/furniture/dustbins/S_toilet_dustbin1.hpp"
#include "kelvora/app/hospital/node/furniture/shelves/S_bookshelf.hpp"
#include "kelvora/app/hospital/node/furniture/shelves/S_plate_board.hpp"
#include "kelvora/app/hospital/node/furniture/shelves/S_shelf.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

/// The box over which a prop is offered what is let go, made from its own box in the world: its height times
/// `factor` plus `higher`, and `wider` to the right, both in world units. Its bottom and left edge stay.
struct DropBoxOf {
    int floor;
    const char* name;
    // An instance of isA fits here, so a row can carry a class as plain data.
    bool (*is)(const StaticNode&);
    // With 0 the prop's own height drops out and `higher` alone is the height: a sink's box is 0 *
    // h + 160 = 160 high, however tall its picture is.
    double factor = 1;
    double higher = 0;
    double wider = 0;
};

template <class T>
bool isA(const StaticNode& prop) {
    // Compares the exact dynamic type. A class derived from T does not match, as it would with
    // dynamic_cast, so a subclass with another rule cannot slip into its parent's row.
    return typeid(prop) == typeid(T);
}

// A class that stands on several floors needs a row for each, because a row is tried on its own
// floor only: S_sink has three, for floors 2, 3 and 4. Trailing values left out keep their
// defaults, so a row without numbers expects the prop's own box unchanged.
const std::vector<DropBoxOf> kDropBoxes{
    {1, "fish tank", isA<S_fishtank>},
    {2, "CT desk", isA<S_desk_4>, 5},
    {2, "eye desk", isA<S_ophthalmologyDesk>, 3},
    {2, "disinfection cabinet", isA<S_disinfection_cabinet>, 5},
    {2, "basin desk", isA<S_desk_5>},
    {2, "sink", isA<S_sink>, 0, 160},
    {3, "wall shelf", isA<S_shelf>, 0, 200},
    {3, "bookshelf", isA<S_bookshelf>},
    {3, "fridge", isA<S_refrigerator4_1>, 0, 500},
    {3, "kitchen sink", isA<S_sink4_1>},
    {3, "wash basin", isA<S_bathroom_sink>, 0, 1000},
    {3, "sink", isA<S_sink>, 0, 160},
    {3, "dustbin", isA<S_dustbin>},
    {4, "ward cabinet", isA<S_hospital_cabinet>, 8},
    {4, "two-level cabinet", isA<S_right_cabinet2>},
    {4, "toilet bin", isA<S_toilet_dustbin1>, 1.3},
    {4, "sink", isA<S_sink>, 0, 160},
    {5, "kitchen desk", isA<S_kitchen_desk>, 3},
    {5, "dessert cabinet", isA<S_dessert_cabinet>, 1, 0, 50},
    {5, "plate board", isA<S_plate_board>, 1, 50},
    {5, "conveyor belt", isA<S_conveyor_belt>, 3},
    {5, "wash basin", isA<S_bathroom_sink>, 0, 1000},
    // Its own rule seats a role let go up to 120 high in its 90 high box, so it reaches that high.
    {5, "swing", isA<S_swing>, 120.0 / 90},
};

struct DropBoxesTest : support::HospitalTest {};

TEST_F(DropBoxesTest, EachPropCatchesDropsOverTheBoxOfItsOwnRuleOnEveryShape) {
    for (const Size shape : support::kShapes) {
        for (int floor = 1; floor <= 5; ++floor) {
            // Opened once for all rows of the floor; the rows only read boxes, so they don't
            // disturb each other.
            open(floor, {.size = shape});
            for (const DropBoxOf& expected : kDropBoxes) {
                if (expected.floor != floor) continue;
                SCOPED_TRACE(testing::Message()
                             << expected.name << " on floor " << floor << " at " << shape.w << " x " << shape.h);
                // Counts the props of this class. Without the check after the loop, a floor that
                // lacks the prop would pass with nothing compared.
                int seen = 0;
                for (const StaticNode* prop : game().findAll<StaticNode>()) {
                    if (!expected.is(*prop)) continue;
                    ++seen;
                    const Rect own = prop->worldBox();
                    const Rect box = prop->getInteractiveBox();
                    EXPECT_NEAR(box.x, own.x, 1e-6);
                    EXPECT_NEAR(box.y, own.y, 1e-6);
                    EXPECT_NEAR(box.w, own.w + expected.wider, 1e-6);
                    // The dessert cabinet (1, 0, 50) keeps its height and gains 50 in width, while
                    // the plate board (1, 50) keeps its width and gains 50 in height.
                    EXPECT_NEAR(box.h, own.h * expected.factor + expected.higher, 1e-6);
                }
                EXPECT_GT(seen, 0);
            }
        }
    }
}

} // namespace
} // namespace kelvora::hospital
