#include "host/roles/Physique.hpp"

namespace host {
namespace {

constexpr Physique kBaby{
    .size = {112, 155},
    .hip = {11, 26},
    .shoulder = {21, 52},
    .neckY = 62,
    .armLength = 27,
    .headScale = 0.86,
    .seatOffset = 16,
    .seatedLegAngle = 62,
    .seatedLegScale = 1,
    .torsoFit = {0.82, 0.66},
    .sleeveFit = {0.88, 0.62},
    .trouserFit = {0.9, 0.48},
    .shoeFit = 0.92,
};

constexpr Physique kChild{
    .size = {130, 220},
    .hip = {13.5, 48},
    .shoulder = {25, 91},
    .neckY = 104,
    .armLength = 42,
    .seatOffset = 36,
    .seatedLegAngle = 36,
    .seatedLegScale = 0.88,
};

constexpr Physique kAdult{
    .size = {130, 275},
    .hip = {15.5, 84},
    .shoulder = {29, 146},
    .neckY = 162,
    .armLength = 57,
    .seatOffset = 68,
    .seatedLegAngle = 14,
    .seatedLegScale = 0.76,
    .torsoFit = {1.18, 1.34},
    .sleeveFit = {1.1, 1.42},
    .trouserFit = {1.15, 1.98},
    .shoeFit = 1.12,
};

} // namespace

const Physique& physiqueOf(RoleCategory category) {
    if (category == RoleCategory::Baby) return kBaby;
    return category == RoleCategory::Adult ? kAdult : kChild;
}

} // namespace host
