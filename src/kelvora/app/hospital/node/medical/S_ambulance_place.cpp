/*
 * Sorts what is dropped on it between a floor zone, a table zone and the ground outside, and runs
 * a monitor whose screen a tap shows or hides. Touches are also passed on to the main layer, from
 * beginning to end.
 */
#include "kelvora/app/hospital/node/medical/S_ambulance_place.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kMonitorFolder = "hospital/1/static/ambulance/machine/";
constexpr int kPulseFrames = 7;
constexpr double kPulseFrameSeconds = 0.1;

constexpr double kLowestItemDrop = -50;
constexpr double kRightmostItemDrop = 600;

constexpr RectZone kTable{401, 506, 90, 110};
constexpr Size kLargestOnTable{115, 100};

} // namespace

S_ambulance_place::S_ambulance_place(const Params& params)
    : StaticNode(params), _openTag(params.integer("openTag", On) == Off ? Off : On) {
    _categoryName = TAG;
    _imgName = "hospital/1/static/ambulance/base.png";
    _canPlaceRole = true;
}

void S_ambulance_place::onRender() {
    StaticNode::onRender();
    loadMachine();
    // The tap area is measured from the screen picture, so the machine must be built first.
    initEvent();
}

void S_ambulance_place::loadOther() {
    _machine->visible(_openTag == On);
}

void S_ambulance_place::loadMachine() {
    Sprite& body = addPart(*this, kMonitorFolder + "machine.png", {311.5, 245});
    addPart(body, kMonitorFolder + "hand.png", {72.3, 81.3});
    addPart(body, kMonitorFolder + "hand.png", {31.2, 82}).flipX(true);
    // The screen hangs on the prop, not on the body like the hands, so its box can be compared
    // with points local to the prop.
    _machine = addPart(*this, kMonitorFolder + "1.png", {300.6, 242.2}).scale(1.18);
    _machine->cycle({A::image(kMonitorFolder, kPulseFrames, kPulseFrameSeconds)});
}

void S_ambulance_place::initEvent() {
    const Rect screen = _machine->box();
    // The margin is 5 on the left, 25 on the right, 10 below and 20 above.
    _rect = {screen.x - 5, screen.y - 10, screen.w + 30, screen.h + 30};
    _tableRect = {401, 90, 115, 50};
    _putLimit = {-5, 505, 9, 40};
}

void S_ambulance_place::initData() {
    _myInfo.params.set("openTag", _openTag);
}

Answer S_ambulance_place::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Interactive);
    if (node.isRole()) {
        if (drop.x >= _putLimit.right) return placeFloor(node);
        soundEffect::playEffect("sfx26101021");
        return drop.into(_putLimit).place();
    }
    // Items dropped a little past the floor's right end are still drawn in, up to x = 600, whereas
    // a role beyond that end goes to the ground outside.
    if (drop.y < kLowestItemDrop || drop.x > kRightmostItemDrop) return placeFloor(node);
    const bool fitsTable = drop.w <= kLargestOnTable.w && drop.h <= kLargestOnTable.h && !node.is("d_stretcher");
    // An item of 80 by 60 dropped at {450, 120} goes to the table; one 120 wide at the same point
    // goes to the floor zone.
    return drop.into(fitsTable && _tableRect.contains(drop.point()) ? kTable : _putLimit).place();
}

bool S_ambulance_place::onTouchBegan2(const Touch& touch) {
    // Passed on even when the tap hits the screen, because the move and end handlers pass on
    // theirs without a test.
    mainLayer().touchSuperRootNodeBegin(touch);
    if (!_rect.contains(toLocal(touch.point))) return true;
    _openTag = _openTag == On ? Off : On;
    _machine->visible(_openTag == On);
    soundEffect::playEffect(_openTag == On ? "sfx26115001" : "sfx26115002");
    return true;
}

void S_ambulance_place::onTouchMoved2(const Touch& touch) {
    mainLayer().touchSuperRootNodeMove(touch);
}

void S_ambulance_place::onTouchEnded2(const Touch& touch) {
    mainLayer().touchSuperRootNodeEnd(touch);
}

} // namespace kelvora::hospital
