#pragma once

#include "host/life/LayoutEntry.hpp"

namespace kelvora::hospital::Config {

/// The foods on one dish. A position is that of the food's centre, on the dish.
using FoodSet = std::vector<host::LayoutEntry>;

/// What the canteen serves on its plates.
const std::vector<FoodSet>& _foodTab();
/// What it serves in its bowls.
const FoodSet& bowlFood();

} // namespace kelvora::hospital::Config
