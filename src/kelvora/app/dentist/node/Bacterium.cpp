/*
 * Gives a germ its frames and its movements, from its arrival to its end. The constructor starts a
 * breathing cycle that runs until disappear(). The owner must place the germ before emerge() or
 * sprout(), because every move is relative to where it stands. Both lead to bacteriumAction(),
 * which keeps it wandering until disappear() stops it.
 */
#include "kelvora/app/dentist/node/Bacterium.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/RD.hpp"
#include "duredirodoz/Sound.hpp"
#include "kelvora/app/dentist/node/Effects.hpp"

namespace kelvora::dentist {
namespace {

constexpr double kFullScale = 1.2;
constexpr double kEmergingZ = 200;
constexpr double kWanderingZ = 1000;
constexpr double kFrameSeconds = 0.1;

Step thereAndBack(Vec2 offset) {
    return A::line({A::moveBy(0.6, offset), A::moveBy(0.6, -offset)});
}

Step motionOf(Bacterium::Wander wander) {
    switch (wander) {
    case Bacterium::Wander::Up: return thereAndBack({0, 100});
    case Bacterium::Wander::Left: return thereAndBack({-100, 0});
    case Bacterium::Wander::Right: return thereAndBack({100, 0});
    case Bacterium::Wander::Loop: break;
    }
    // The four moves add up to nothing, as -5 + 7.5 + 4 - 6.5 = 0 and -4 - 2.5 + 6 + 0.5 = 0, so
    // the loop repeats without drifting.
    return A::line(
        {A::moveBy(0.3, {-5, -4}), A::moveBy(0.3, {7.5, -2.5}), A::moveBy(0.3, {4, 6}), A::moveBy(0.3, {-6.5, 0.5})});
}

} // namespace

Bacterium::Bacterium(int id, std::size_t posIndex, Wander wander)
    : _folder("dentist/bacterium/b" + std::to_string(id) + "/"), _posIndex(posIndex), _wander(wander) {
    const std::string breath = _folder + "b";
    display(D::numbered(breath, 1));
    _breathAction = cycle({A::imageRange(breath, 1, 3, kFrameSeconds), A::imageRange(breath, 3, 1, kFrameSeconds)});
}

void Bacterium::emerge(Vec2 offset) {
    p(point() + offset).z(kEmergingZ).scale(kFullScale);
    // The way back is the exact opposite of the jump above, so the germ ends on its place before
    // it wanders.
    _moveAction = line({A::moveBy(0.5, -offset), A::fn([this] { bacteriumAction(); })});
}

void Bacterium::sprout() {
    scale(0).one(A::scaleTo(0.5, kFullScale));
    bacteriumAction();
}

void Bacterium::bacteriumAction() {
    z(kWanderingZ);
    _moveAction = line({A::delay(RD::number(1, 5) / 10.0), A::cycle({motionOf(_wander)})});
}

void Bacterium::disappear(Callback gone) {
    // It stops where it stands; one that is caught while it grows goes on growing.
    _breathAction.stop();
    _moveAction.stop();
    emit("byxijunsi", *this, centre());
    soundEffect::playEffect("sfx29803076");
    // The callback waits for the last frame and runs before the removal.
    line({A::image(_folder + "c", 5, kFrameSeconds), A::fn(std::move(gone)), A::remove()});
}

} // namespace kelvora::dentist
