/*
 * Adds the food and crockery classes to the registry; the shared bases Food and Dish are not
 * registered themselves.
 */
#include "host/items/food/FoodItems.hpp"

#include "host/items/food/D_packaging.hpp"
#include "host/items/food/Dish.hpp"
#include "host/items/food/Food.hpp"
#include "host/life/NodeRegistry.hpp"

namespace host {

void registerFood(NodeRegistry& registry) {
    registry.add<D_bowl, D_food, D_foodFruit, D_foodRaw, D_packaging, D_plate>();
}

} // namespace host
