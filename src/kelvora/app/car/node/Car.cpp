/*
 * Shows the ambulance driving in, dirty, wet and finally dry. The dirt is a set of sprites that
 * cleaning fades out; the water is a canvas that loadRenderTexture lays over the body and erase
 * rubs away, so erase does nothing before that canvas exists. Wiping also uses up a list of check
 * points, and when few enough are left the whole canvas goes.
 */
#include "kelvora/app/car/node/Car.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/PT.hpp"
#include "duredirodoz/RD.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/car/config/CarPoints.hpp"

namespace kelvora::car {

using namespace duredirodoz;

namespace {

constexpr const char* kBody = "car/car/1.png";

constexpr const char* kDriveSound = "sfx29803100";
constexpr Vec2 kExhaustPipe{0, 67.8};
constexpr double kDriveSeconds = 2;
constexpr double kRockSeconds = 0.5;
constexpr double kRockSkew = 4;
constexpr double kRockSquash = 0.95;

constexpr int kStainPictures = 6;
constexpr int kMostStainTilt = 20;
constexpr double kStainFadeSeconds = 1;
constexpr int kMostWaterTilt = 35;

constexpr double kWipeStep = 10;
constexpr double kWipeReach = 50;
constexpr Vec2 kStampLift{0, 20};
/// The share of the erase points that may stay unwiped.
constexpr double kForgivenShare = 0.11;

} // namespace

// The erase points are copied because wiping consumes them; the length keeps the starting number
// for the share in isFinish.
Car::Car(Vec2 enterPos, double size)
    : Sprite(kBody), _enterPos(enterPos), _size(size),
      _erasePointTb(std::begin(points::kErase), std::end(points::kErase)), _erasePointTbLen(_erasePointTb.size()) {}

void Car::onRender() {
    loadDisplay();
    loadDirty();
}

void Car::loadDisplay() {
    scale(_size);
    D::img("car/car/2.png").to(*this, -1).p(cw() / 2 - 8, 65);
}

void Car::loadDirty() {
    for (const Vec2 place : points::kDirt) {
        Sprite& stain = D::img(D::numbered("car/stain/", RD::number(1, kStainPictures))).to(*this, 60);
        _dirtieTb.emplace_back(stain.p(place).rotate(RD::number(-kMostStainTilt, kMostStainTilt)));
    }
}

void Car::enter(Callback arrived) {
    soundEffect::playEffect(kDriveSound);
    _particle = Tool::createParticle("car_exhaust", *this).p(kExhaustPipe);
    stopAllActions();
    const auto lean = [this](double skew, double squash) {
        return A::easing(A::sineInOut, A::union_({A::skewTo(kRockSeconds, skew, 0),
                                                  A::scaleTo(kRockSeconds, _size, _size * squash)}));
    };
    // Two rounds of two half-second leans fill the same 2 seconds as the drive, so the car stands
    // straight again as it arrives.
    line({A::union_({A::easing(A::sineInOut, A::moveTo(kDriveSeconds, _enterPos)),
                     A::cycle({lean(kRockSkew, kRockSquash), lean(0, 1)}, 2)}),
          A::fn([this] { _particle->stopSystem(); }), A::fn(std::move(arrived))});
}

void Car::cleaning() {
    // The list is emptied first, so a second call finds no stains to fade.
    for (const auto& stain : std::exchange(_dirtieTb, {})) stain->line({A::fadeOut(kStainFadeSeconds), A::remove()});
}

std::vector<Vec2> Car::getBubblePos() {
    return {std::begin(points::kFoam), std::end(points::kFoam)};
}

std::span<const Vec2> Car::getWaterLoggingPosTb() {
    return points::kWater;
}

void Car::loadRenderTexture() {
    _renderTexture = make<Canvas>(contentSize()).to(*this, 100).p(centre());
    drawWaterlogging();
}

void Car::drawWaterlogging() {
    for (const Vec2 place : getWaterLoggingPosTb()) {
        const double tilt = RD::number(-kMostWaterTilt, kMostWaterTilt);
        _renderTexture->stamp("car/water.png",
                              {.position = place, .scale = RD::number(50, 100) / 100.0, .rotation = tilt});
    }
}

void Car::erase(Vec2 from, Vec2 to) {
    const double length = PT::distance(from, to);
    if (!_renderTexture || length == 0) return;
    // Stamps every 10 units, so a fast stroke leaves no gaps: a length of 25 gives stamps at 0, 10
    // and 20. The zero length turned away above would also divide by zero here.
    for (double along = 0; along <= length; along += kWipeStep) {
        const Vec2 world = lerp(from, to, along / length);
        isFinish(world);
        _renderTexture->stamp(
            "common/drawnode1.png",
            {.position = toLocal(world) + kStampLift, .scale = 5, .opacity = 200, .blend = Blend::Erase});
    }
}

void Car::isFinish(Vec2 world) {
    if (_isClean) return;
    // Both places are compared in world space, so the reach of 50 does not shrink with the car's
    // scale.
    const auto isWiped = [&](Vec2 place) { return PT::distance(toWorld(place), world) <= kWipeReach; };
    if (std::erase_if(_erasePointTb, isWiped) == 0) return;
    // Of 100 points, for example, 11 may stay unwiped.
    if (static_cast<double>(_erasePointTb.size()) > kForgivenShare * static_cast<double>(_erasePointTbLen)) return;
    _isClean = true;
    // The canvas has to outlast this call, because erase goes on stamping it after isFinish
    // returns; hence the wait of one frame.
    plan([this] { removeRenderTexture(); }, A::kFrame);
}

void Car::removeRenderTexture() {
    _renderTexture.remove();
}

} // namespace kelvora::car
