/*
 * Runs one germ from birth to burst. After the birth, moveAction chains one wandering leg to the
 * next until water arrives; the contact timer then calls soak, which adds up `_collisionTime` and
 * at the limit starts the death. The end of the death reports to the layer, which may bring a
 * successor. Alongside this, movementHandler picks the next animation whenever a breath, blink or
 * idle movement ends.
 */
#include "kelvora/app/car/node/BacteriaBase.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/PT.hpp"
#include "duredirodoz/RD.hpp"
#include "duredirodoz/Tool.hpp"

namespace kelvora::car {
namespace {

constexpr const char* kBreath = "huxi";
constexpr const char* kTerrified = "jingkong";
constexpr const char* kIdle = "xianzhi";
constexpr const char* kVanish = "xiaoshi";
constexpr int kBreathsPerBlink = 3;

constexpr double kSize = 0.7;
constexpr double kBirthSeconds = 0.5;

constexpr double kSwingX = 50;
constexpr int kSwingY = 30;
constexpr double kWanderSpeed = 20;
constexpr int kWavesPerLeg = 2;

constexpr double kSoakStep = 0.1;
constexpr double kDeadlySeconds = 0.5;

constexpr double kDeathSeconds = 0.5;
constexpr double kVanishSpeed = 1.5;
constexpr double kBurstScale = 1.4;
constexpr const char* kDeathSound = "sfx29803107";

} // namespace

Bacteria::Bacteria(MainLayer& layer, const BacteriaKind& kind, Vec2 birthPos)
    : ArmatureBase({kind.file, kind.armatureName, kind.animName}), _name(kind.name), _type(kind.type), _layer(layer),
      _birthPos(birthPos) {
    initData();
    p(birthPos);
    if (RD::number(1, 2) == 2) _deltaX = -kSwingX;
    initFreeCount();
}

void Bacteria::initData() {
    _deltaX = kSwingX;
    _collisionTime = 0;
    _isConllision = false;
    _eyeCount = 0;
    _freeCount = 0;
    _isDead = false;
}

void Bacteria::stainBirth() {
    line({A::union_({A::easing(A::backOut, A::scaleTo(kBirthSeconds, kSize)), A::rotateBy(kBirthSeconds, 360)}),
          A::fn([this] { moveAction(); })});
}

void Bacteria::moveAction() {
    // The water may have come, or come and gone, during the birth.
    if (_isDead || _isConllision || _moveAct) return;
    const Vec2 target = getMoveToPosition();
    // The time follows the distance, so the speed stays the same: 50 units from home take 2.5
    // seconds, and 100 units across to the other side take 5.
    const double seconds = PT::distance(point(), target) / kWanderSpeed;
    _moveAct = line({A::sinTo(seconds, target, RD::number(5, 15), kWavesPerLeg), A::fn([this] {
                         // Emptied first, or the guard in moveAction would take the finished leg
                         // for a running one and the wandering would end.
                         _moveAct = {};
                         moveAction();
                     })});
}

Vec2 Bacteria::getMoveToPosition() {
    // The current side is used and then flipped. Targets are measured from the birth place, not
    // from the present one, so the germ never drifts away.
    return _birthPos + Vec2{std::exchange(_deltaX, -_deltaX), RD::number(-kSwingY, kSwingY)};
}

void Bacteria::playBreath() {
    _armature->play(movementName(kBreath));
}

void Bacteria::playBreath1() {
    // Callers must make sure that the kind has a blink; for "red" it is null.
    _armature->play(movementName(kind().blink), {.loop = false});
}

void Bacteria::playTerrified() {
    _armature->play(movementName(kTerrified), {.loop = true});
}

void Bacteria::playStandby() {
    _armature->play(movementName(kIdle), {.loop = false});
}

void Bacteria::playDead() {
    _armature->play(movementName(kVanish), {.speed = kVanishSpeed});
}

void Bacteria::movementHandler(Armature&, MovementEvent event, const std::string& movement) {
    if (event == MovementEvent::LoopComplete) {
        if (movement == movementName(kBreath)) afterBreath();
    } else if (movement == movementName(kIdle)) {
        afterFreeAction();
    } else if (kind().blink && movement == movementName(kind().blink)) {
        playBreath();
    }
}

void Bacteria::afterBreath() {
    // Two breaths only count; the third resets the counter and blinks.
    if (!kind().blink || ++_eyeCount < kBreathsPerBlink) return;
    _eyeCount = 0;
    playBreath1();
}

void Bacteria::afterFreeAction() {
    // With a count of 4, the first three runs each start another and the fourth returns to
    // breathing. A count of 1 goes back at once.
    if (--_freeCount > 0) {
        playStandby();
    } else {
        initFreeCount();
        playBreath();
    }
}

void Bacteria::onEventColisionTime() {
    if (_colisionTimer) return;
    _isConllision = true;
    stopMoveAction();
    playTerrified();
    // Soaking comes before the delay, so even a brief touch costs 0.1 second. The fifth step is
    // deadly, whether the steps fall in one contact or several.
    _colisionTimer = cycle({A::fn([this] { soak(); }), A::delay(kSoakStep)});
}

void Bacteria::stopCalculateColisionTime() {
    if (!_colisionTimer) return;
    _isConllision = false;
    _colisionTimer.stop();
    if (!_isDead) recoveryBreath();
}

void Bacteria::recoveryBreath() {
    moveAction();
    playBreath();
}

void Bacteria::soak() {
    _collisionTime += kSoakStep;
    if (_collisionTime < kDeadlySeconds - kSoakStep / 2) return; // Half a step allows for rounding.
    _layer.removeBacteriaFrome(this);
    // Must be set before stopCalculateColisionTime, which would otherwise send the germ back to
    // wandering and breathing.
    _isDead = true;
    playDead();
    stopCalculateColisionTime();
    germDeathAction();
}

void Bacteria::germDeathAction() {
    soundEffect::playEffect(kDeathSound);
    stop();
    loadDeathParticle();
    // Played on the armature rather than on the germ, so the burst, a child of the germ, does not
    // shrink and fade with it.
    _armature->line({A::union_({A::easing(A::backIn, A::scaleTo(kDeathSeconds, 0)), A::rotateBy(kDeathSeconds, 360),
                                A::fadeOut(kDeathSeconds)}),
                     A::fn([this] {
                         // The count must rise before isFinishPhaseOne compares it, and the germ
                         // goes last because the steps before it still use its members.
                         ++_layer._killBacteriaNum;
                         _layer.createNewbacteria();
                         _layer.isFinishPhaseOne();
                         remove();
                     })});
}

void Bacteria::loadDeathParticle() {
    ParticleSystem& burst = Tool::createParticle("xijunbaoza", *this).p(centre()).z(100).scale(kBurstScale);
    burst.setStartColor(kind().burstColor).setEndColor(kind().burstColor);
}

} // namespace kelvora::car
