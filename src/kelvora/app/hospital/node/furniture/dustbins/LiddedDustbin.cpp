/*
 * Opens and shuts the lid, with _opening as a lock that both movements share. _isOpen changes at
 * once, so drops are judged by the new state while the lid still moves.
 */
#include "kelvora/app/hospital/node/furniture/dustbins/LiddedDustbin.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kWobbleSeconds = 0.08;
constexpr double kSettleSeconds = 0.05;

} // namespace

Answer LiddedDustbin::staticJudgeNode(Movable& node) {
    return _isOpen ? S_baseDustbin::staticJudgeNode(node) : Answer::Refused;
}

void LiddedDustbin::openLid() {
    // exchange sets the lock and returns its old value, so a call during a movement changes
    // nothing.
    if (std::exchange(_opening, true)) return;
    _isOpen = true;
    soundEffect::playEffect("sfx26102009");
    feedback([this] {
        showLid(true);
        line({A::scaleTo(kWobbleSeconds, 1.01 * _size, 0.99 * _size), A::delay(kWobbleSeconds),
              A::scaleTo(kSettleSeconds, _size), A::fn([this] { _opening = false; })});
    });
}

void LiddedDustbin::closeLid() {
    if (std::exchange(_opening, true)) return;
    _isOpen = false;
    showLid(false);
    soundEffect::playEffect("sfx26102010");
    feedback([this] { _opening = false; });
}

} // namespace kelvora::hospital
