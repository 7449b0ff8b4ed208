/*
 * Holds the steps of the hand's treatment: rising, losing its redness under water, soaking, being
 * rubbed with ointment and being bandaged. The rubbing works by a cover: a canvas painted like the
 * bare hand lies over the ointment, and erasing it lets the ointment through. Ten check points
 * decide when enough is erased. The strips form a queue whose front is the one to be worked on.
 */
#include "kelvora/app/scald/node/Hand.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/scald/node/Strip.hpp"

namespace kelvora::scald {

using namespace duredirodoz;

namespace {

constexpr double kHiddenY = -300;
constexpr double kRisenY = 95;
constexpr double kRiseSeconds = 0.5;

constexpr Vec2 kScarPos{214, 455};
constexpr Vec2 kRednessPos{211, 415};
constexpr double kRednessOpacity = 250;
constexpr Vec2 kShadowOffset{-15, -5};
constexpr Vec2 kSteamOffset{0, 100};
constexpr double kTremble = 3;

constexpr Vec2 kSoakMaskPos{211, 418.5};
constexpr int kSoakFrames = 9;
constexpr double kSoakSeconds = 0.6;
constexpr double kSoakScale = 0.776;
constexpr Vec2 kSoakMove{0, 50};
constexpr double kSoakRest = 1;
constexpr Vec2 kSplashOffset{0, 180};

constexpr double kCoverZ = 99;
constexpr double kStampScale = 3.5;
constexpr double kRubReach = 30;
constexpr double kRubSoundGap = 0.1;

// Everything that follows goes from the thumb, on the left, to the little finger.

constexpr Vec2 kOintment[]{{50.6, 354.6}, {90.9, 479.3}, {195.2, 524.1}, {308.1, 498}, {372, 411.5}};

// Two spots to a finger. They decide only when the rubbing counts as done; erasing happens
// wherever the touch goes.
constexpr Vec2 kCheckPoints[]{
    {72.5, 349.1},  {26.2, 362.6},  //
    {73.5, 506.2},  {111.1, 461.4}, //
    {191.8, 558.3}, {198.7, 505},   //
    {325.9, 522.3}, {299.3, 475.7}, //
    {397.1, 417.8}, {352.2, 400.5},
};

// Where a strip begins and how far it is turned; the roll takes over both when it moves on to that
// strip. Pictures 4 to 6 serve all three middle fingers.
struct StripPlace {
    int image;
    Vec2 start;
    double rotation;
};

/// Three to a finger, from its tip inwards.
constexpr StripPlace kStrips[]{
    {1, {25.9, 329.1}, -80}, {2, {50.6, 323.6}, -80}, {3, {62.8, 319.4}, -70}, //
    {6, {53.9, 489.3}, -35}, {5, {79.1, 452.7}, -35}, {4, {98.2, 422.7}, -35}, //
    {6, {163.1, 563}, -7},   {5, {166.9, 521.7}, -6}, {4, {168.9, 485.6}, -5}, //
    {6, {300, 534.8}, 25},   {5, {281.3, 497}, 26},   {4, {262.9, 462.1}, 26}, //
    {9, {382, 439.8}, 67},   {8, {357, 431}, 68},     {7, {331.5, 421.7}, 65},
};

std::string folderOf(const std::string& skin) {
    return "scald/hand/" + skin + "/";
}

} // namespace

Hand::Hand(Params params) : Sprite(folderOf(params.skin) + "1.png"), _params(std::move(params)) {}

void Hand::onRender() {
    // Waits below the bottom edge until `moveIn`.
    p(V.w_2, kHiddenY);
    _scar = D::img("scald/hand/1.png").to(*this, 3).p(kScarPos);
    if (_params.isRedness) {
        _redness = D::img(folderOf(_params.skin) + "2.png").to(*this, 3).p(kRednessPos);
        _soakMask = D::img("scald/hand/soak/1_1.png").to(*this).p(kSoakMaskPos).scale(1.01).hide();
    }
    if (_params.isShadow) D::img("scald/hand/shadow.png").to(*this, -99).p(centre() + kShadowOffset);
}

void Hand::moveIn(Callback risen) {
    soundEffect::playEffect("sfx29803041");
    show();
    line({A::easing(A::backOut, A::moveTo(kRiseSeconds, {px(), kRisenY})), A::fn([this] {
              if (_params.isRedness) _hotGas = Tool::createParticle("reqiqi", *this).p(centre() + kSteamOffset);
          }),
          A::fn(std::move(risen))});
}

void Hand::setScarOpacity(double percent) {
    _hotGas.remove();
    // The redness is what fades here, not `_scar`: at a `percent` of 0.25 its opacity is 187.5.
    if (_redness) _redness->opacity(kRednessOpacity * (1 - percent));
    // The tremble goes 3 units right and back, so a full run leaves no shift. The test keeps runs
    // from piling up, and once the calls stop the last one ends by itself.
    if (!_handShake) _handShake = line({A::moveBy(0.15, {kTremble, 0}), A::moveBy(0.1, {-kTremble, 0})});
}

void Hand::onSoak(Callback soaked) {
    soundEffect::playEffect("sfx29803044");
    // `_soakMask` is made only along with `_redness`, so this one test covers both.
    if (_soakMask) {
        // The nine frames take 0.6 seconds and end together with the shrinking below; `soaked`
        // follows one second later.
        _soakMask->line(
            {A::show(), A::image("scald/hand/soak/1_", kSoakFrames, kSoakSeconds / kSoakFrames), A::fn([this] {
                 Tool::createParticle("shuihua", *this).p(centre() + kSplashOffset).scale(1.3).z(100);
                 _redness->hide();
             })});
    }
    line(
        {A::union_({A::easing(A::sineInOut, A::scaleTo(kSoakSeconds, kSoakScale)), A::moveBy(kSoakSeconds, kSoakMove)}),
         A::delay(kSoakRest), A::fn(std::move(soaked))});
}

void Hand::loadDrug() {
    int finger = 0;
    for (const Vec2 place : kOintment) D::img(D::numbered("scald/hand/drug/", ++finger)).to(*this).p(place);
    _render = make<Canvas>(contentSize()).to(*this, kCoverZ).p(centre());
    // The cover starts as a copy of the hand and its scar, so the ointment stays unseen until
    // rubbed.
    _render->stamp(image(), {.position = centre()}).stamp(_scar->image(), {.position = kScarPos});
    _setEraseList = CheckPoints(kCheckPoints, kRubReach);
}

void Hand::eraseEvent(Vec2 pos) {
    if (_isFinish) return;
    playEraseSound();
    eraseAt(pos);
    _setEraseList.checkNear(pos);
    // One point may stay unreached: with nine of the ten found, the last is erased from here.
    if (checkPoints().size() > 1) return;

    // Nobody should have to hunt for the last spot.
    for (const Vec2 point : checkPoints()) eraseAt(point);
    _setEraseList = {};
    // From here on each further rub returns at the top, so `spreadFinsh` cannot run twice.
    _isFinish = true;
    if (_params.spreadFinsh) _params.spreadFinsh();
}

void Hand::eraseAt(Vec2 pos) {
    _render->stamp("common/drawnode.png", {.position = pos, .scale = kStampScale, .blend = Blend::Erase});
}

void Hand::playEraseSound() {
    if (_eraseSoundEffect) return;
    // Whatever it starts from, the index is 2 or 3 afterwards and then alternates.
    _eraseSoundEffectIndex = _eraseSoundEffectIndex == 3 ? 2 : 3;
    soundEffect::playEffect("sfx2980305" + std::to_string(_eraseSoundEffectIndex));
    _eraseSoundEffect = one(A::delay(kRubSoundGap));
}

void Hand::loadBandage() {
    for (const StripPlace& place : kStrips) {
        Strip& strip = make<Strip>(D::numbered("scald/hand/bandage/", place.image)).to(*this, kCoverZ);
        strip.p(place.start).rotate(place.rotation);
        _bandages.emplace_back(strip);
    }
}

Strip* Hand::getBandage() const {
    return _bandages.empty() ? nullptr : _bandages.front().get();
}

// The finished strip leaves the queue but is not removed from the hand. Null means that no strip
// is left.
Strip* Hand::getNextBandage() {
    if (!_bandages.empty()) _bandages.erase(_bandages.begin());
    return getBandage();
}

} // namespace kelvora::scald
