#pragma once

#include "host/life/LayoutEntry.hpp"

#include <array>

/// The fixed tables of the nine medicines. A medicine id runs from 1 to 9.
namespace kelvora::dispensarymedicine::Config {

/// The shelf holds nine groups, rows of copies of one medicine. These lists run in step, by group and then by copy:
/// the group's id once for each copy, where the copy stands in the shelf strip (without `X_OFFSET`), and its z there.
extern const std::array<std::vector<int>, 9> medicineNames;
extern const std::array<std::vector<engine::Vec2>, 9> medicinePos;
extern const std::array<std::vector<double>, 9> medicineZIndex;

/// Groups 1 to 6 stand on the first screen of the shelf, the others on the second.
int screenOfGroup(int group);
/// The ids on one screen of the shelf, 1 or 2, in the order of their groups.
std::vector<int> screenMedicines(int screen);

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
