/*
 * Builds the canteen's dishes as layout entries, each a node's tag with its parameters. The
 * helpers differ in the node's tag and in the defaults they fill in, and all of them go through
 * entry(). Both tables are static locals, built at the first call and then handed out as const
 * references to the same object, so a caller that wants to alter an entry must copy it first.
 */
#include "kelvora/app/hospital/config/Config.hpp"

#include "host/items/food/Food.hpp"

namespace kelvora::hospital::Config {
namespace {

using namespace host;

// A field that is left out keeps its default: {.size = 0.85} gives a raw food with z 0.
struct Helping {
    bool cooked = false;
    double size = 1;
    double z = 0;
};

LayoutEntry entry(const char* node, int tag, Vec2 centre, const Helping& helping) {
    return {node,
            {{"tag", tag},
             {"position", centre},
             {"anchor", Vec2{0.5, 0.5}},
             {"status", helping.cooked ? Food::Cooked : Food::Raw},
             {"size", helping.size},
             {"z", helping.z}}};
}

LayoutEntry food(int tag, Vec2 centre, const Helping& helping = {}) {
    return entry(D_food::TAG, tag, centre, helping);
}

// The tag is D_foodRaw's although the status is Cooked; a food() that is cooked, such as the
// toast, keeps D_food's tag instead.
LayoutEntry cooked(int tag, Vec2 centre, double size, double z) {
    return entry(D_foodRaw::TAG, tag, centre, {true, size, z});
}

// A pile is raw, and isPile is added afterwards because entry() does not know it. Tag 37 is served
// both as a pile and as a plain D_foodFruit entry without the flag.
LayoutEntry pile(int tag, Vec2 centre, double size = 1, double z = 0) {
    LayoutEntry fruit = entry(D_foodFruit::TAG, tag, centre, {false, size, z});
    fruit.params.set("isPile", true);
    return fruit;
}

} // namespace

const std::vector<FoodSet>& _foodTab() {
    // Copied into two of the sets, so it has to be declared before them.
    static const LayoutEntry toast = food(144, {29, 16}, {.cooked = true, .size = 0.7, .z = 1});
    static const std::vector<FoodSet> sets{
        {toast, pile(9, {20, 18}, 0.6, 2), pile(12, {38, 18}, 0.5, 3), pile(15, {27, 25}, 0.6, 4)},
        {cooked(30, {29, 16}, 0.7, 1), pile(14, {22, 25}, 0.6, 2), pile(15, {35, 15}, 0.6, 3)},
        {toast, cooked(9, {29, 16}, 0.5, 2), pile(12, {27, 22}, 0.5, 3)},
        {cooked(4, {29, 16}, 0.7, 1), pile(16, {27, 18}, 0.7, 2)},
        {food(5, {27, 31})},
        {food(66, {27, 26})},
        {food(111, {27, 21}), food(112, {27, 11})},
        {pile(16, {27, 21})},
        {food(59, {27, 16})},
        {food(60, {27, 19})},
        {pile(37, {27, 16})},
        {pile(9, {27, 19}, 0.8)},
        {pile(12, {28, 21}, 0.75)},
        {entry(D_foodFruit::TAG, 37, {27, 21}, {})},
        {food(37, {27, 19})},
        {food(38, {27, 19})},
        {food(39, {29, 21})},
        {food(46, {16, 23}), food(46, {40, 23})},
        {food(59, {28, 17})},
        {food(67, {28, 17})},
        {food(68, {28, 23})},
        {food(69, {15, 23}), food(69, {42, 23}), food(70, {28, 13})},
        {food(72, {20, 24}), food(72, {37, 24}), food(71, {12, 17}), food(71, {45, 17}), food(71, {28, 11})},
        {food(73, {28, 17}, {.size = 0.85})},
        {food(74, {28, 20})},
    };
    return sets;
}

const FoodSet& bowlFood() {
    static const FoodSet noodles{food(124, {31.5, 33}, {.cooked = true})};
    return noodles;
}

} // namespace kelvora::hospital::Config
