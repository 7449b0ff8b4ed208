/*
 * Keeps one constant set of measures per build and hands out references to them, which stay valid
 * for the whole run, so callers may hold on to them.
 */
#include "host/roles/Physique.hpp"

namespace host {
namespace {

constexpr Physique kBaby{
    .size = {112, 155},
    .hip = {11, 26},
    .shoulder = {23, 52},
    .neckY = 62,
    .armLength = 24,
    .headScale = 0.86,
    .seatOffset = 16,
    .seatedLegAngle = 34,
    .seatedLegScale = 0.95,
    .torsoFit = {0.82, 0.66},
    .sleeveFit = {0.85, 0.54},
    .trouserFit = {0.9, 0.48},
    .shoeFit = 0.92,
};

// The head scale and the clothes fits stay at their default of 1, as clothes are cut for this
// build.
constexpr Physique kChild{
    .size = {130, 220},
    .hip = {13.5, 48},
    .shoulder = {26.5, 91},
    .neckY = 104,
    .armLength = 42,
    .seatOffset = 36,
    .seatedLegAngle = 10,
    .seatedLegScale = 0.8,
};

constexpr Physique kAdult{
    .size = {130, 275},
    .hip = {16, 72},
    .shoulder = {32, 145},
    .neckY = 162,
    .armLength = 57,
    .seatOffset = 58,
    .seatedLegAngle = 1,
    .seatedLegScale = 0.9,
    .torsoFit = {1.24, 1.5},
    .sleeveFit = {1.1, 1.42},
    .trouserFit = {1.18, 1.64},
    .shoeFit = 1.12,
};

} // namespace

const Physique& physiqueOf(RoleCategory category) {
    if (category == RoleCategory::Baby) return kBaby;
    // A category without measures of its own, such as Kv, gets the child's.
    return category == RoleCategory::Adult ? kAdult : kChild;
}

} // namespace host
