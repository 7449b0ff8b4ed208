/*
 * Builds each food and dish node with tags 0 to 149 in three states, 2700 nodes in all, and
 * removes each at once.
 */
#include "host/items/food/Food.hpp"

#include "support/HospitalTest.hpp"

namespace host {
namespace {

struct FoodTest : support::HospitalTest {};

// The fixture fails on a missing picture.
TEST_F(FoodTest, EveryFoodHasItsPicturesInEveryState) {
    open(1);
    for (const char* node : {"D_food", "D_foodFruit", "D_foodRaw", "D_packaging", "D_plate", "D_bowl"}) {
        for (int tag = 0; tag < 150; ++tag) {
            for (const int status : {1, 2, 3}) {
                // Only status 2 is built as a pile.
                const Params params{{"tag", tag}, {"status", status}, {"isPile", status == 2}};
                LifeTool::loadUI({node, params}, LifeTool::rootNode()).remove();
            }
        }
    }
}

} // namespace
} // namespace host
