/*
 * Lays out a row for each floor and turns one tap into a ride. Choosing locks the panel, marks the
 * row and, after the press animation, closes the panel, tells the lift and starts moving the
 * world. The ride needs nothing from the panel but the floor number, and ends by having the main
 * layer enter the new floor.
 */
#include "kelvora/app/hospital/node/popup/PopupElevator.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/building/S_elevator.hpp"

namespace kelvora::hospital {
namespace {

/// The rows share the frame's height but for this much, of which `kRowsBottom` lies below them.
constexpr double kRowsMargin = 51;
constexpr double kRowsBottom = 25;
constexpr double kRowX = 100;
constexpr Vec2 kDigitPoint{60, 33};
constexpr double kIconX = 228;
constexpr double kIconDepth = 5;
constexpr Color kIconTint{147, 247, 255};
constexpr double kPressSeconds = 0.1;

constexpr double kSecondsPerFloor = 0.7;
/// In screen points: the last of the way, which is taken softly, and the bounce after it.
constexpr double kSoftStop = 20;
constexpr double kBounce = 30;

/// It runs on the world node, and so outlives the popup.
void ride(int floor) {
    MainLayer& layer = mainLayer();
    const int floors = std::abs(floor - layer._nowIndex);
    const double up = floor > layer._nowIndex ? 1 : -1;
    layer._noTouch = true;
    // Only rides of one or two floors have a travel sound here.
    if (floors <= 2) soundEffect::playEffect(floors == 1 ? "sfx26104022" : "sfx26104023");
    layer.loadFalseFloor(true);

    WorldNode& world = LifeTool::rootNode();
    // The world moves against the lift, so a ride up has a negative way. The first move stops 20
    // points short and the second covers them; the bounce goes 30 points out and back, so the sum
    // is `way`. Two floors take 1.4 seconds before the soft stop.
    const double way = -up * floors * kFloorHeight * VOSPEL_BG_SCALE2;
    world.line({A::easing(A::in(2), A::moveBy(floors * kSecondsPerFloor, {0, way + up * kSoftStop})),
                A::easing(A::out(2), A::moveBy(0.2, {0, -up * kSoftStop})),
                A::fn([] { soundEffect::playEffect("sfx26104024"); }),
                A::easing(A::in(1), A::moveBy(0.4, {0, up * kBounce})),
                A::easing(A::out(1), A::moveBy(0.3, {0, -up * kBounce})),
                A::fn([floor] { mainLayer().enterNextFloor(floor, true, true); })});
}

} // namespace

std::string PopupElevator::digitOf(int floor) {
    // Picture numbers run one ahead of floor numbers: floor 0 shows picture 1.
    return D::numbered("common/elevator/floornum", floor + 1);
}

void PopupElevator::onRender() {
    BasePopup::onRender();
    const MainLayer& layer = mainLayer();
    // A frame 351 high with five floors would give a pitch of 60, and the lowest row would stand
    // at 0.5 * 60 + 25 = 55.
    const double pitch = (_frame->ch() - kRowsMargin) / (layer._maxFloorNum - layer._minFloorNum + 1);
    for (int floor = layer._minFloorNum; floor <= layer._maxFloorNum; ++floor) {
        loadRow(floor, (floor - layer._minFloorNum + 0.5) * pitch + kRowsBottom);
    }
    highlight(layer._nowIndex);
}

void PopupElevator::loadRow(int floor, double y) {
    Sprite& row = D::img().to(*_frame, 1).p(kRowX, y).scale(_btnSize);
    D::img(digitOf(floor)).to(row).p(kDigitPoint);
    Sprite& icon = D::img(D::numbered("common/elevator/s2_", floor + 1)).to(*_frame, kIconDepth);
    icon.p(kIconX, y).color(kIconTint);
    _items[floor] = row;
    // The current floor's row stays listed for the highlight but takes no touch.
    if (floor == mainLayer()._nowIndex) return;

    row.bindTouch({.fnBegan = [this, floor](const Touch&) {
        choose(floor);
        return SIGN_TOUCH_BEGAN_SWALLOWS;
    }});
}

void PopupElevator::highlight(int floor) {
    for (const auto& [number, row] : _items) {
        row->display(D::numbered("common/elevator/s_frame", number == floor ? 2 : 1));
    }
}

void PopupElevator::choose(int floor) {
    if (std::exchange(_isTouch, true)) return;
    // Has to be set before `quit`, or `afterQuit` would call `autoCloseAction` on a lift that is
    // about to ride.
    _isChosen = true;
    soundEffect::playEffect("sfx26104021");
    highlight(floor);
    mainLayer()._isFloorScroll = true;
    _items.at(floor)->line(
        {A::scaleTo(kPressSeconds, 0.8 * _btnSize), A::scaleTo(kPressSeconds, _btnSize), A::fn([this, floor] {
             quit(true);
             if (mainLayer()._elevator) mainLayer()._elevator->roleChangeFloor(floor);
             ride(floor);
         })});
}

void PopupElevator::playPopupSnd(bool isEnd) {
    soundEffect::playEffect(isEnd ? "sfx26104020" : "sfx26104019");
}

void PopupElevator::afterQuit() {
    if (!_isChosen && mainLayer()._elevator) mainLayer()._elevator->autoCloseAction();
}

} // namespace kelvora::hospital
