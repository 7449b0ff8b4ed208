#pragma once

#include "host/life/LayoutEntry.hpp"

#include <array>

/// The fixed tables of the nine medicines. A medicine id runs from 1 to 9.
namespace kelvora::dispensarymedicine::Config {

/// A row of copies of one medicine on the shelf.
struct ShelfGroup {
    struct Place {
        /// In the shelf strip, without `X_OFFSET`.
        engine::Vec2 medicinePos;
        double medicineZIndex = 9;
    };

    int id;
    /// 1 or 2.
    int screen;
    std::vector<Place> places;
};

const std::array<ShelfGroup, 9>& shelfGroups();
/// The ids on one screen of the shelf, in the order of their groups.
std::vector<int> medicineNames(int screen);

struct Shadow {
    engine::Vec2 offset;
    double sizeX;
    double sizeY;
};

const Shadow& shadowConfig(int id);

/// The hospital item that a medicine becomes in the bag on the pick-up desk.
const host::LayoutEntry& medicineConfig(int id);

std::string shelfImage(int id);
std::string iconImage(int id);

} // namespace kelvora::dispensarymedicine::Config
