/*
 * Holds the tables of the medicines and the small functions that look things up in them. Two
 * orders are in use: the shelf tables go by group, while shadows, hospital items and images go by
 * medicine id. The groups are not sorted by id, so an index from one kind of table must not be
 * used in the other; medicineNames leads from a group to its id.
 */
#include "kelvora/app/dispensarymedicine/Config.hpp"

#include "duredirodoz/D.hpp"

namespace kelvora::dispensarymedicine::Config {

using namespace duredirodoz;

namespace {

constexpr int kFirstScreenGroups = 6;
constexpr Vec2 kCentre{0.5, 0.5};

host::LayoutEntry swab(double x, double y) {
    return {"D_swab", {{"size", 1.2}, {"position", Vec2{x, y}}}, {}};
}

} // namespace

// Group 2 holds id 7 and group 9 holds id 5. A copy added here needs an entry at the same index in
// medicinePos and medicineZIndex too, since the shelf reads the three together.
const std::array<std::vector<int>, 9> medicineNames{{
    {1, 1, 1, 1},
    {7, 7, 7, 7},
    {9, 9, 9, 9, 9, 9},
    {2, 2, 2, 2},
    {3, 3, 3},
    {4, 4, 4},
    {6, 6, 6},
    {8, 8, 8, 8},
    {5, 5, 5, 5},
}};

const std::array<std::vector<Vec2>, 9> medicinePos{{
    {{520.94, 373}, {453.79, 373}, {386, 373}, {319.09, 373}},
    {{648.79, 400}, {773.92, 400}, {662.55, 373}, {786.24, 373}},
    {{321, 271}, {460.29, 271}, {381, 271}, {515.6, 271}, {353.35, 248}, {485.15, 248}},
    {{625.48, 253}, {759.1, 253}, {691.71, 253}, {827.58, 253}},
    {{333.1, 139}, {509.69, 139}, {422.59, 139}},
    {{641.4, 139}, {808.27, 139}, {725.15, 139}},
    {{1631.03, 412.6}, {1724.51, 396.83}, {1816.96, 408.27}},
    {{1560.37, 309.49}, {1610.16, 283.76}, {1897.67, 305.82}, {1840.76, 280.39}},
    {{1488.94, 137.87}, {1585.36, 113.76}, {1955.93, 137.47}, {1864.92, 114}},
}};

// Copies with 11 stand in front of their neighbours with 9: in group 2 these are the two at y 373,
// before the two at y 400.
const std::array<std::vector<double>, 9> medicineZIndex{{
    {9, 9, 9, 9},
    {9, 9, 11, 11},
    {9, 9, 9, 9, 11, 11},
    {9, 9, 9, 9},
    {9, 9, 9},
    {9, 9, 9},
    {9, 9, 9},
    {9, 9, 9, 9},
    {9, 9, 9, 9},
}};

int screenOfGroup(int group) {
    // Group 6 is still on screen 1, and group 7 is the first on screen 2.
    return group <= kFirstScreenGroups ? 1 : 2;
}

std::vector<int> screenMedicines(int screen) {
    std::vector<int> ids;
    for (int group = 1; group <= std::ssize(medicineNames); ++group) {
        // The copies of a group share one id, so the first stands for them; a group must therefore
        // not be empty. Screen 1 gives 1, 7, 9, 2, 3, 4 and screen 2 gives 6, 8, 5.
        if (screenOfGroup(group) == screen) ids.push_back(medicineNames[group - 1].front());
    }
    return ids;
}

const Shadow& shadowConfig(int id) {
    static constexpr std::array<Shadow, 9> kShadows{{
        {{0, 3}, 1, 1},
        {{0, 3}, 0.98, 0.98},
        {{0, 7}, 1.2, 1.5},
        {{0, 3}, 1, 1},
        {{0, 2}, 1.2, 1.1},
        {{0, 3}, 0.97, 0.97},
        {{0, 0}, 1.8, 1.2},
        {{0, 2}, 1.6, 1.6},
        {{0, 4}, 0.88, 0.98},
    }};
    // Ids start at 1 and the array at 0. An id outside 1 to 9 makes at() throw; 0 becomes a huge
    // index and throws as well.
    return kShadows.at(id - 1);
}

const host::LayoutEntry& medicineConfig(int id) {
    // Built on the first call and kept, so the reference that is returned stays valid afterwards.
    static const std::array<host::LayoutEntry, 9> items{{
        // Syrup
        {"D_equipment", {{"position", Vec2{180, 3}}, {"tag", 6}}, {}},
        // Eye drops
        {"D_equipment", {{"tag", 19}, {"position", Vec2{250, 28}}, {"anchor", kCentre}}, {}},
        // Cotton swabs
        {"D_swabbox",
         {{"position", Vec2{216.6, 161}}, {"tag", 1}},
         {swab(5.6, 12.3), swab(36.9, 12.6), swab(13.6, 13.6), swab(18.6, 5.7), swab(29.6, 8.1), swab(25.9, 11.6)}},
        // Pills
        {"D_equipment", {{"position", Vec2{153, 160.9}}, {"tag", 9}}, {}},
        // Plasters
        {"D_cartridge_bandaid", {{"tag", 4}, {"typeId", 2}, {"position", Vec2{50, 30}}, {"openCount", 1}}, {}},
        // Iodine
        {"D_equipment", {{"tag", 18}, {"position", Vec2{55, 32}}, {"anchor", kCentre}}, {}},
        // Face mask
        {"D_mask_mouth", {{"position", Vec2{50, 5}}, {"tag", 2}, {"status", 0}}, {}},
        // Ointment
        {"D_equipment", {{"position", Vec2{160, 15}}, {"tag", 10}, {"anchor", kCentre}}, {}},
        // Gauze
        {"D_bandage", {{"tag", 1}, {"typeId", 3}, {"position", Vec2{135, 22}}}, {}},
    }};
    return items.at(id - 1);
}

std::string shelfImage(int id) {
    return D::numbered("dispensary/medicine/medicine/", id);
}

std::string iconImage(int id) {
    return D::numbered("dispensary/medicine/ui/", id);
}

} // namespace kelvora::dispensarymedicine::Config
