#include "host/roles/Lap.hpp"

#include "host/roles/Physique.hpp"

namespace host {
namespace {

/// The middle of the seat in the picture, and a child's knee from there.
constexpr engine::Vec2 kAnchor{0.5, 18.0 / 40};
constexpr engine::Vec2 kKnee{18, 0};

struct Build {
    double sink;
    double fit;
};
constexpr Build kBaby{.sink = 2, .fit = 0.8};
constexpr Build kChild{.sink = 4, .fit = 1};
constexpr Build kAdult{.sink = 16, .fit = 1.18};

const Build& buildOf(RoleCategory category) {
    if (category == RoleCategory::Baby) return kBaby;
    return category == RoleCategory::Adult ? kAdult : kChild;
}

} // namespace

Lap::Lap(RoleCategory category) : _sink(buildOf(category).sink), _showsSoles(category != RoleCategory::Adult) {
    anchor(kAnchor).py(physiqueOf(category).seatOffset + _sink).scale(buildOf(category).fit).hide();
}

engine::Vec2 Lap::knee() const {
    return point() + kKnee * scale();
}

} // namespace host
