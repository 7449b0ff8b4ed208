/*
 * Runs the shelf: a strip two screens wide, on which a finger either pages or takes a medicine.
 * Background, decorations and medicines are children of _emptyBg, so moving that node scrolls them
 * together, while basket and list stay on the layer. A swipe drags the strip, endEvent() locks the
 * layer and sends it to one of the two screens, and arrive() unlocks it and picks a medicine to
 * pulse. _lock, _curMedicine and _isSwiping together decide in isFree() whether a new touch
 * counts. The third medicine found locks the layer for good, and its landing starts the wait for
 * the next scene.
 */
#include "kelvora/app/dispensarymedicine/layer/MainLayer.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/T.hpp"
#include "duredirodoz/V.hpp"
#include "kelvora/app/dispensarymedicine/Config.hpp"
#include "kelvora/app/dispensarymedicine/node/Basket.hpp"
#include "kelvora/app/dispensarymedicine/node/Medicine.hpp"
#include "kelvora/app/dispensarymedicine/node/UiBar.hpp"
#include "kelvora/com/tools/Fades.hpp"
#include "kelvora/com/tools/Squashes.hpp"

namespace kelvora::dispensarymedicine {

namespace {

constexpr int kWanted = 3;
/// A finger that has travelled farther than this pages, wherever the strip is.
constexpr double kSwipeDistance = 80;
// In units per second: a full page of 1150 takes about 1.28 s.
constexpr double kPagingSpeed = 900;
/// The medicines begin to wobble this long before the strip stops.
constexpr double kWobbleLead = 0.4;
constexpr double kWobbleAngle = 6;
constexpr double kLeaveDelay = 2;

struct Decoration {
    int image;
    Vec2 position;
    double scale = 1;
    double z = 0;
};

constexpr Decoration kDecorations[] = {
    {1, {585, 460.3}, 0.8, 50},    {2, {573.4, 81.9}}, {3, {1726, 46.6}}, {4, {1731.7, 606.5}},
    {1, {1760.9, 463.2}, 0.8, 50}, {5, {1187, 284.1}},
};

// The strip moves left to show what is on the right, so screen 2 is at -1150.
Vec2 stripPoint(int screen) {
    return {screen == 1 ? 0 : -MainLayer::_limitOffsetX, 0};
}

} // namespace

MainLayer::MainLayer(DispensarymedicineScene& scene) : BaseSecondLayer(scene), _medicineList(scene._medicineList) {}

void MainLayer::onRender() {
    BaseSecondLayer::onRender();
    loadBg();
    loadMedicines();
    _basket = make<Basket>().to(*this, 999);
    // Parked beyond the right edge until Basket::enter() brings it in.
    _basket->p(V.w + 200, 4.5);
    _uibar = make<UiBar>(*this).to(*this, 999);
    // Parked to the left; ListBoard's slide of 400 takes it to 100 + X_OFFSET.
    _uibar->p(-300 + X_OFFSET, 255.8).scale(0.8);
}

void MainLayer::loadBg() {
    _emptyBg = make<Node>().to(*this);
    const auto tile = [](Node& parent, double anchorX, double x) -> Node& {
        return D::img("dispensary/medicine/bg/bg.png").to(parent).anchor(anchorX, 0).p(x, 0);
    };
    // The two scaled tiles meet at the strip's x of 1150, the left one ending there and the right
    // one beginning. Each carries a further tile on its outer side, which takes over its parent's
    // scale and so is not scaled again.
    Node& left = tile(*_emptyBg, 1, _limitOffsetX).scale(BG_SCALE);
    Node& right = tile(*_emptyBg, 0, _limitOffsetX).scale(BG_SCALE);
    tile(left, 1, 0);
    tile(right, 0, right.cw());

    for (const Decoration& decoration : kDecorations) {
        Node& picture = D::img(D::numbered("dispensary/medicine/bg/", decoration.image)).to(*_emptyBg, decoration.z);
        picture.anchor(0.5, 0).p(decoration.position + Vec2{X_OFFSET, 0}).scale(decoration.scale);
    }
}

void MainLayer::loadMedicines() {
    for (std::size_t group = 0; group < Config::medicineNames.size(); ++group) {
        auto& copies = _medicineT.emplace_back();
        for (std::size_t place = 0; place < Config::medicineNames[group].size(); ++place) {
            const double z = Config::medicineZIndex[group][place];
            const Vec2 position = Config::medicinePos[group][place] + Vec2{X_OFFSET, 0};
            copies.emplace_back(
                make<Medicine>(*this, Config::medicineNames[group][place], position, z).to(*_emptyBg, z));
        }
    }
}

void MainLayer::onEnterTransitionFinish() {
    bindTouch();
    step1();
}

/// Shows the child that there is a second screen, then brings the list and the basket.
void MainLayer::step1() {
    const auto preview = [](int screen) {
        return A::line({A::delay(0.5), A::easing(A::sineInOut, A::moveTo(1.2, stripPoint(screen)))});
    };
    const auto begin = [this] {
        _basket->enter();
        guide();
    };
    // The look at screen 2 and back takes 2 x (0.5 + 1.2) = 3.4 s. The basket and the first guide
    // wait for the list's callback.
    _emptyBg->line({preview(2), preview(1), A::fn([this, begin] { _uibar->enter({}, begin); })});
}

// Paging

BeganSign MainLayer::onTouchBegan(const Touch& touch) {
    if (!isFree()) return SIGN_TOUCH_BEGAN_REFUSED;
    // Until the finger is lifted this makes isFree() false, so a second finger cannot take a
    // medicine from the moving strip.
    _isSwiping = true;
    _beginPos = _touchPos = touch.point;
    stopGuide();
    return SIGN_TOUCH_BEGAN_NO_SWALLOWS;
}

MovedSign MainLayer::onTouchMoved(const Touch& touch) {
    if (_lock) return SIGN_TOUCH_MOVED_GO_ON;
    // The strip follows the finger by the step since the last event, and stops at both ends,
    // between -1150 and 0.
    _emptyBg->px(std::clamp(_emptyBg->px() + touch.point.x - _touchPos.x, -_limitOffsetX, 0.0));
    _touchPos = touch.point;
    return SIGN_TOUCH_MOVED_GO_ON;
}

void MainLayer::onTouchEnded(const Touch& touch) {
    _isSwiping = false;
    // If the layer was locked during the swipe, whatever locked it also decides where the strip
    // goes, so no page turn starts here.
    if (!_lock) endEvent(touch.point.x - _beginPos.x);
}

void MainLayer::endEvent(double swipe) {
    _lock = true;
    // A swipe of -100 gives 1 and leads to screen 2, one of 100 gives -1 and leads to screen 1. A
    // swipe of 50 gives 0, and the nearer screen wins: a strip at -600 is past the middle at -575
    // and goes on to screen 2.
    const int direction = swipe > kSwipeDistance ? -1 : swipe < -kSwipeDistance ? 1 : 0;
    const bool toSecond = direction == 0 ? -_emptyBg->px() >= _limitOffsetX / 2 : direction == 1;
    const int screen = toSecond ? 2 : 1;
    // A strip let go at -250 on its way to screen 2 has 900 left, which takes 1 s; turnPage then
    // runs after 0.6 s. Below 0.4 s it is due at once.
    const double time = std::abs(stripPoint(screen).x - _emptyBg->px()) / kPagingSpeed;

    const auto turnPage = [this, screen, direction] {
        // A strip that merely settles back, or drifts over without a real swipe, does not set the
        // medicines wobbling.
        if (screen != _curScreen && direction != 0) medicineSkew(direction);
        // guide() picks from _curScreen, so this has to be set before arrive() calls it.
        _curScreen = screen;
    };
    plan(turnPage, std::max(time - kWobbleLead, 0.0));
    _emptyBg->line({A::easing(A::backOut, A::moveTo(time, stripPoint(screen))), A::fn([this] { arrive(); })});
}

void MainLayer::arrive() {
    unlock();
    guide();
}

void MainLayer::unlock() {
    _lock = _counts >= kWanted;
}

void MainLayer::medicineSkew(int direction) {
    const auto arriving = Config::screenMedicines(direction == 1 ? 2 : 1);
    for (const auto& copies : _medicineT) {
        for (const Ref<Medicine>& medicine : copies) {
            // Medicines in the basket have left the shelf and must not wobble with it.
            if (medicine->isInBasket() || !T::hasValue(arriving, medicine->_id)) continue;
            medicine->line({A::skewTo(0.3, direction * kWobbleAngle, 0), A::skewTo(0.3, 0, 0)});
        }
    }
}

void MainLayer::autoMove(int dir) {
    _curScreen = dir == 1 ? 2 : 1;
    _emptyBg->line({A::easing(A::in(1.5), A::moveTo(1, stripPoint(_curScreen))), A::fn([this] { arrive(); })});
}

Callback MainLayer::setFn(int index) {
    _lock = true;
    return [layer = Ref(*this), index] {
        // The call tests its Ref to the layer first, and does nothing if that is empty.
        if (layer) layer->autoMove(index);
    };
}

// The guide

void MainLayer::guide() {
    // The old pulse ends before a new one is chosen, so that two medicines do not pulse at once.
    stopGuide();
    const auto shown = Config::screenMedicines(_curScreen);
    std::vector<Ref<Medicine>> candidates;
    for (const auto& copies : _medicineT) {
        const int id = copies.back()->_id;
        // The last copy of a group speaks for the group. A found medicine drops out here, because
        // its id has been taken off _medicineList.
        if (T::hasValue(_medicineList, id) && T::hasValue(shown, id)) candidates.push_back(copies.back());
    }
    if (candidates.empty()) return;
    _guideMedicine = T::random(candidates);
    DispensaryTools::openGuide(*_guideMedicine);
}

void MainLayer::stopGuide() {
    DispensaryTools::stopGuide(_guideMedicine);
}

// The end

Callback MainLayer::check() {
    if (_counts < kWanted) return {};
    // Locked at the throw, while the third medicine is still in the air, so that no new touch
    // begins. The returned call starts the 2 s wait only when it lands; before the third, the
    // result is empty and checkAfter() skips it.
    _lock = true;
    return [this] { plan([this] { enterNextScene(); }, kLeaveDelay); };
}

void MainLayer::checkAfter(const Callback& fn) const {
    if (fn) fn();
}

void MainLayer::enterNextScene() {
    if (!beginSceneChange()) return;
    // A copy, so the current scene's own params stay as they are.
    SecondSceneParams params = getScene()->_sceneParams;
    // The next scene gets the medicines in the order in which they were found.
    params.medicineList = _basketMedicine;
    params.roleInfo = _roleInfo;
    params.stageIndex = 3;
    DispensaryTools::whiteEnterScene("dispensary", *this, params);
}

} // namespace kelvora::dispensarymedicine
