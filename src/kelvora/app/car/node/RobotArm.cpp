#include "kelvora/app/car/node/RobotArm.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/PT.hpp"

namespace kelvora::car {

using namespace duredirodoz;

namespace {

/// How far up the lower segment's picture its joint is.
constexpr double kJointHeight = 152;

/// The reach is a band that narrows upwards. Its lower edge rises to the sides, and has a hump over the base.
constexpr double kMiddle = 700;
constexpr double kLeft = 70;
constexpr double kRight = 1320;
constexpr double kBottom = 130;
constexpr double kTop = 600;
constexpr double kSideRise = 50;
constexpr double kNarrowingDegreesPerUnit = 45.0 / 570;
constexpr double kHumpHalfWidth = 120;
constexpr double kHumpSlope = 0.8;
constexpr double kHumpBelow = 350;

} // namespace

RobotArm::RobotArm(Node& owner) {
    D::img("car/brush/base.png").to(owner, 12).p(698.55, 25.41);
    _arm = {D::img("car/brush/1.png").to(owner, 11).anchor(0.52, 0.01).p(697.53, 40),
            D::img("car/brush/2.png").to(owner, 18).anchor(0.5, 0.06).p(698.25, 134.12),
            D::img("car/brush/3.png").to(owner, 17).anchor(0.5, 0.99).p(698.3, 487.35)};
}

void RobotArm::checkArm(Vec2 head) {
    const auto& [lower, middle, upper] = _arm;
    const Vec2 joint = lower->transform()(Vec2{lower->cw() / 2, kJointHeight});
    middle->p(joint);
    upper->p(head);

    // 90 degrees when the arm is stretched; what is missing of that is the bend.
    const Vec2 midpoint = lerp(joint, head, 0.5);
    const double stretch = degrees(std::asin(std::min(PT::distance(midpoint, joint) / middle->ch(), 1.0)));
    if (std::isnan(stretch)) return;
    const double bend = 90 - stretch;

    lower->rotate(stretch - zv::UPoint::quadAngle(midpoint, lower->point()));
    middle->rotate(-(stretch - bend / 5) - zv::UPoint::quadAngle(midpoint, joint) - 180);
    upper->rotate(stretch + bend / 6 - zv::UPoint::quadAngle(midpoint, head) - 180);
}

Vec2 RobotArm::limitReach(Vec2 wanted) {
    const double hump = kHumpSlope * std::max(kHumpHalfWidth - std::abs(wanted.x - kMiddle), 0.0);
    const double x = std::min(wanted.x, kRight);
    const double y = std::max(std::min(wanted.y, kTop), kBottom + kSideRise * std::abs(kMiddle - x) / kMiddle);
    const double inset = std::tan(radians((y - kBottom) * kNarrowingDegreesPerUnit)) * y;
    return {std::clamp(x, kLeft + inset, kRight - inset), y < kHumpBelow ? y + hump : y};
}

} // namespace kelvora::car
