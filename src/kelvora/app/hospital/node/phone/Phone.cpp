/*
 * Runs the phone button, which rings when a demand arrives and opens the list of demands on a tap.
 * onStart() either plays the first-visit guide or starts the demand cycle; after the guide,
 * endGuide() starts that cycle. deliverCall() updates an open popup or else rings, and a separate
 * reminder rings again while it runs. _touchLock is held from a tap until the popup closes, and
 * during the guide until the hand points at the phone.
 */
#include "kelvora/app/hospital/node/phone/Phone.hpp"

#include "duredirodoz/Device.hpp"
#include "duredirodoz/GuideTool.hpp"
#include "host/services/EventStats.hpp"
#include "kelvora/app/hospital/layer/ButtonLayer.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/phone/PhonePopup.hpp"
#include "kelvora/com/HospitalDataConfig.hpp"
#include "kelvora/com/SecondManage.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kDemandSeconds = 180;
constexpr double kReminderSeconds = 30;
constexpr double kRingSeconds = 15;

constexpr double kLogoScale = 0.9;
constexpr std::array<Vec2, 3> kWavePoints{{{33, 33}, {36, 36}, {40, 40}}};
constexpr Vec2 kRedDotPoint{67, 67};

constexpr double kBeat = 0.1;
constexpr double kWobbleAngle = 5;
constexpr double kWavePeriod = 0.8;
constexpr double kWaveBeat = 0.2;
constexpr double kWaveOpacity = 150;

constexpr Vec2 kGuideHandOffset{0, -15};

} // namespace

Phone::Phone() : Sprite("common/phone/1.png") {
    _logo = D::img("common/phone/2.png").to(*this).p(centre()).scale(kLogoScale);
    for (int wave = 0; wave < std::ssize(_waves); ++wave) {
        _waves[wave].picture = D::img(D::numbered("common/phone/3_", wave + 1)).to(*_logo).p(kWavePoints[wave]);
        _waves[wave].stop();
    }
    _redDot = D::img("common/phone/4.png").to(*this).p(kRedDotPoint).hide();
    bindTouch();
}

void Phone::onStart() {
    // The guide returns early, so the demand cycle is not armed here; endGuide() does that once
    // the phone is tapped.
    if (ST::getString(kFirstGuideKey) == "1") return startGuide();
    refreshRedDot();
    armDemandCycle();
}

// The first visit

void Phone::startGuide() {
    MainLayer& layer = mainLayer();
    _touchLock = _isFirstGuide = true;
    layer.contorLifeTouch(true);
    layer.getButtonLayer().hide();
    deliverCall();
    // Stored as soon as the guide begins, so a guide that is broken off does not start again next
    // time.
    ST::setString(kFirstGuideKey, "2");

    soundEffect::playEffect("sfx29801002");
    const auto pointAtPhone = [phone = Ref(*this)] {
        if (!phone) return;
        GuideTool::loadClickHand(mainLayer(), phone->point() + kGuideHandOffset);
        // Until the mask's callback runs, taps on the phone are swallowed; from here the tap that
        // ends the guide can get through.
        phone->_touchLock = false;
    };
    Tool::loadFullMaskHole({.layer = layer, .pos = point(), .callback = pointAtPhone});
}

void Phone::endGuide() {
    // Each tap that opens the list comes through here, but only the first one after the guide goes
    // on; otherwise the demand cycle would be armed again with every tap.
    if (!std::exchange(_isFirstGuide, false)) return;
    Tool::removeFullMaskHole(mainLayer());
    GuideTool::removeClickHand();
    mainLayer().contorLifeTouch(false);
    armDemandCycle();
}

// Demands

void Phone::armDemandCycle() {
    const auto due = [this] {
        // On a Mac the cycle ends here: nothing is delivered and no further turn is planned.
        if (ismac()) return;
        deliverCall();
        armDemandCycle();
    };
    plan(due, kDemandSeconds);
}

void Phone::deliverCall() {
    // When no demand was added, neither the ringing nor the dot changes.
    if (!SecondManage::get().addDemandEvent()) return;
    _popup ? _popup->updateDemander() : ring();
    refreshRedDot();
}

void Phone::refreshRedDot() {
    const bool somebodyWaits = SecondManage::get().isExistDemands();
    if (somebodyWaits) armReminder();
    _redDot->visible(somebodyWaits);
}

void Phone::armReminder() {
    // One cycle is enough, so later calls leave the running one and its timing alone. Its first
    // ring comes after 30 seconds.
    if (!_delayIncomingCallAct) _delayIncomingCallAct = cycle({A::delay(kReminderSeconds), A::fn([this] { ring(); })});
}

// Ringing

void Phone::ring() {
    if (isRinging()) return;
    _incomingCallAct = plan([this] { stopRingMotion(); }, kRingSeconds);
    _incomingCallSound = soundEffect::playEffect("sfx29801001");
    _logoAct = _logo->cycle({A::rotateTo(kBeat, -kWobbleAngle), A::rotateTo(kBeat, kWobbleAngle)});
    const auto flickerAll = [this] {
        // The waves rise in 0, 0.2 and 0.4 seconds, then hold and fade for 0.2 each. The third is
        // done at 0.8, exactly when the next round begins.
        for (int wave = 0; wave < std::ssize(_waves); ++wave) _waves[wave].flicker(kWaveBeat * wave);
    };
    _wavesAct = cycle({A::fn(flickerAll), A::delay(kWavePeriod)});
}

void Phone::stopRingMotion() {
    // A tap can end the ringing early; without this, the old 15-second timer would cut a later
    // ring short.
    _incomingCallAct.stop();
    // This just lets go of the handle. Whoever wants silence must call stopSound() first, as
    // onTouchBegan() does.
    _incomingCallSound = {};
    _logoAct.stop();
    _logo->rotate(0);
    _wavesAct.stop();
    for (Wave& wave : _waves) wave.stop();
}

void Phone::Wave::flicker(double riseSeconds) {
    // Brings the opacity back to 0, so that the fade starts from nothing even if the last round
    // was interrupted.
    stop();
    _flickerAct =
        picture->show().line({A::fadeTo(riseSeconds, kWaveOpacity), A::delay(kWaveBeat), A::fadeOut(kWaveBeat)});
}

void Phone::Wave::stop() {
    _flickerAct.stop();
    picture->hide().opacity(0);
}

// The list

BeganSign Phone::onTouchBegan(const Touch&) {
    // Refused while the floor scrolls or another finger is down, whereas a locked phone swallows
    // the touch.
    if (mainLayer()._isFloorScroll || LifeTool::_fingerNum() >= 0) return SIGN_TOUCH_BEGAN_REFUSED;
    if (std::exchange(_touchLock, true)) return SIGN_TOUCH_BEGAN_SWALLOWS;

    endGuide();
    sound::stopSound(_incomingCallSound);
    stopRingMotion();
    soundEffect::playEffect("sfx29801003");
    eventStats::recordrtvwkp002();
    openPopup();
    line({A::scaleTo(kBeat, 0.8), A::scaleTo(kBeat, 1)});
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

void Phone::openPopup() {
    auto popup = make<PhonePopup>([phone = Ref(*this)] {
        if (phone) phone->closePopupEvent();
    });
    // The handles are taken before the popup is moved into the layer, after which the local
    // pointer is empty.
    _popup = mainLayer()._phonePopup = *popup;
    hide();
    mainLayer().openPopup(std::move(popup));
}

void Phone::closePopupEvent() {
    show();
    // With this empty, the next demand rings again instead of updating the list.
    _popup.reset();
    _touchLock = false;
}

} // namespace kelvora::hospital
