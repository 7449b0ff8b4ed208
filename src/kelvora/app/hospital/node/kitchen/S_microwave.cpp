/*
 * Runs the microwave between two states held in _isOpenDoor: open, it takes items; shut by a tap,
 * it glows, hums and shows its digits. The knob's turn is the timer, and the callback at its end
 * calls stopWorking. Whatever replaces that turn must therefore end the heating itself, as
 * openDoor does. initData picks up the door child and applies the saved state to it.
 */
#include "kelvora/app/hospital/node/kitchen/S_microwave.hpp"

#include "duredirodoz/ActionFn.hpp"
#include "host/items/food/D_packaging.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/kitchen/S_microwave_door.hpp"

namespace kelvora::hospital {
namespace {

const std::string _imgPre = "hospital/4/static/microwave/";

constexpr Vec2 kFrontCentre{68.6, 52.8};
constexpr double kFrontDepth = 1000;
constexpr double kDialDepth = 1010;
constexpr Size kGlowSize{130, 90};
constexpr Color kGlowColor{255, 84, 20};
constexpr double kGlowDepth = 990;
constexpr double kBrightGlow = 130;
constexpr double kDimGlow = 100;
constexpr double kGlowSeconds = 0.5;
constexpr double kCoolSeconds = 0.3;

constexpr int kTemperature = 80;
constexpr Color kDigitColor{247, 237, 168};
constexpr double kTimerAngle = 60;
constexpr double kWindSeconds = 0.1;
constexpr double kHeatSeconds = 5;
constexpr double kSoundFadeSeconds = 0.2;

// Both limits are exclusive: an item 101 wide or 75 high does not fit.
constexpr Size kLargestItem{101, 75};
constexpr RectZone kReach{0, 180, -40, 115};
constexpr RectZone kTurntable{20, 130, 13, 23};

} // namespace

S_microwave::S_microwave(const Params& params) : StaticNode(params), _isOpenDoor(params.flag("isOpenDoor")) {
    _categoryName = "s_microwave";
    _imgName = _imgPre + "1.png";
}

void S_microwave::onRender() {
    StaticNode::onRender();
    mainLayer()._microwave = *this;
}

void S_microwave::loadOther() {
    D::img(_imgPre + "shadow.png").to(*this, -10).p(93.4, 24.2);
    D::img(_imgPre + "tray.png").to(*this, 0).p(72.5, 31.5);
    D::img(_imgPre + "front.png").to(*this, kFrontDepth).p(kFrontCentre);
    _red = Tool::loadMask(kGlowSize, kGlowColor, 0).to(*this, kGlowDepth).p(kFrontCentre).hide();

    Sprite& dial = D::img(_imgPre + "temperature.png").to(*this, kDialDepth).p(155.2, 53.3);
    _knob = D::img(_imgPre + "knob.png").to(dial, kDialDepth).p(16.5, 16);
    const Tool::Digits digits{
        .value = kTemperature, .itemWidth = 10, .imgPre = "common/number/4/", .color = kDigitColor};
    _numNode = Tool::loadNum(digits, dial, {16, 59.5}, 10).scale(0.8).hide();
    D::img(_imgPre + "highlight.png").to(dial, 20).p(15.5, 59.6);
}

void S_microwave::initData() {
    for (S_microwave_door* door : childrenOf<S_microwave_door>()) _door = door;
    // The state already equals the wanted one here, so without the init flag both calls would
    // return early and leave the door picture and the items' detection unset. The flag also keeps
    // the start free of door sounds and particles.
    _isOpenDoor ? openDoor(true) : closeDoor(true);
}

bool S_microwave::onTouchBegan2(const Touch&) {
    // Taking and clearing the permission in one step makes further taps do nothing until the
    // callback in touchEvent gives it back. They still return true.
    if (std::exchange(_canTouch, false)) touchEvent();
    return true;
}

void S_microwave::touchEvent() {
    scale(_size);
    actionFn::slowAction(*this, 0.09, 1, [this] { _canTouch = true; });
    _isOpenDoor ? working() : openDoor();
}

Answer S_microwave::staticJudgeNode(Movable& node) {
    if (!_isOpenDoor || !node.isItem()) return Answer::Refused;
    auto* package = dynamic_cast<D_packaging*>(&node);
    // This comes before the Drop is built, so the box is measured after the food has been asked to
    // appear.
    if (package) package->appearFood(true);

    Drop drop(*this, node, DropBox::Interactive);
    const bool fits = drop.w < kLargestItem.w && drop.h < kLargestItem.h;
    const bool inReach = drop.x > kReach.left && drop.x < kReach.right && drop.y > kReach.bottom && drop.y < kReach.top;
    if (fits && inReach) return drop.into(kTurntable).place({.high = 10});
    if (!package) return Answer::Refused;
    // Packaging that is too large or out of reach goes to the floor and counts as handled, whereas
    // any other item is refused.
    node.placeFloor();
    return Answer::Handled;
}

// The door

void S_microwave::openDoor(bool isInit) {
    if (_isOpenDoor && !isInit) return;
    setDoor(true);
    // Sound, digits and glow are ended here because the next line replaces the knob's turn, and
    // with it the callback that would have ended them.
    stopWorking();
    knobAction(0, 0);
    if (isInit) return;
    Tool::createParticle("kaoxiangdakailz", *this).p(centre() - Vec2{10, 25}).z(kDialDepth);
    soundEffect::playEffect("sfx26116007");
}

void S_microwave::closeDoor(bool isInit) {
    if (!_isOpenDoor && !isInit) return;
    setDoor(false);
    if (!isInit) soundEffect::playEffect("sfx26116008");
}

void S_microwave::setDoor(bool open) {
    _isOpenDoor = open;
    LifeTool::saveNodeInfo(*this, "isOpenDoor", open);
    // Without a door child the state, the saved value and the items' detection still change.
    if (_door) open ? _door->open() : _door->close();
    // No food may land on a dish through the glass.
    for (DynamicNode* item : childrenOf<DynamicNode>()) Tool::cascadeSetIgnoreDetect(*item, !open);
}

// Heating

void S_microwave::working() {
    playWorkingSnd();
    showNum();
    closeDoor();
    heating();
    // The knob winds to 60 degrees in 0.1 seconds and runs back to 0 in 5, so stopWorking comes
    // about 5.1 seconds after the start. The door stays shut then.
    knobAction(kWindSeconds, kTimerAngle, [this] { knobAction(kHeatSeconds, 0, [this] { stopWorking(); }); });
}

void S_microwave::stopWorking() {
    stopWorkingSnd();
    showNum(false);
    stopHeating();
}

void S_microwave::knobAction(double time, double angle, Callback callback) {
    _knob->stopAllActions();
    _knob->line({A::easing(A::out(1.5), A::rotateTo(time, angle)), A::fn(std::move(callback))});
}

void S_microwave::heating() {
    _red->stopAllActions();
    // The glow rises to 130, dips to 100 and rises to 130 again, half a second each; after 1.5
    // seconds it holds there until stopHeating.
    _red->show().opacity(0).line({A::fadeTo(kGlowSeconds, kBrightGlow), A::fadeTo(kGlowSeconds, kDimGlow),
                                  A::fadeTo(kGlowSeconds, kBrightGlow)});
    // The items are told to ripen as the heating starts, not when the knob has run down, so an
    // early opening does not take the call back.
    for (DynamicNode* item : childrenOf<DynamicNode>()) item->ripening(true);
}

void S_microwave::stopHeating() {
    _red->stopAllActions();
    _red->line({A::fadeOut(kCoolSeconds), A::hide()});
}

void S_microwave::playWorkingSnd() {
    // A sound still held is faded out first, so that two never hum together.
    stopWorkingSnd();
    _workingSnd = soundEffect::playEffect("sfx26116009");
}

void S_microwave::stopWorkingSnd() {
    // The voice is released to the fade, which leaves the member empty. A second call then does
    // nothing, so stopWorking may run when nothing is working.
    if (_workingSnd) sound::voiceFadeOut(_workingSnd.release(), kSoundFadeSeconds);
}

} // namespace kelvora::hospital
