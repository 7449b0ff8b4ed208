#include "kelvora/app/hospital/node/medical/S_ambulance_place.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kMonitorFolder = "hospital/1/static/ambulance/machine/";
constexpr int kPulseFrames = 7;
constexpr double kPulseFrameSeconds = 0.1;

constexpr RectZone kFloor{-5, 505, 9, 40};
constexpr double kLowestItemDrop = -50;
constexpr double kRightmostItemDrop = 600;

constexpr Rect kOverTable{401, 90, 115, 50};
constexpr RectZone kTable{401, 506, 90, 110};
constexpr Size kLargestOnTable{115, 100};

} // namespace

S_ambulance_place::S_ambulance_place(const Params& params)
    : StaticNode(params), _openTag(params.integer("openTag", On) == Off ? Off : On) {
    _categoryName = TAG;
    _imgName = "hospital/1/static/ambulance/base.png";
    _canPlaceRole = true;
}

void S_ambulance_place::loadOther() {
    loadMachine();
    _machine->visible(_openTag == On);
}

void S_ambulance_place::loadMachine() {
    Sprite& body = addPart(*this, kMonitorFolder + "machine.png", {311.5, 245});
    addPart(body, kMonitorFolder + "hand.png", {72.3, 81.3});
    addPart(body, kMonitorFolder + "hand.png", {31.2, 82}).flipX(true);
    _machine = addPart(*this, kMonitorFolder + "1.png", {300.6, 242.2}).scale(1.18);
    _machine->cycle({A::image(kMonitorFolder, kPulseFrames, kPulseFrameSeconds)});
}

void S_ambulance_place::initData() {
    _myInfo.params.set("openTag", _openTag);
}

Answer S_ambulance_place::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Interactive);
    if (node.isRole()) {
        if (drop.x >= kFloor.right) return placeFloor(node);
        soundEffect::playEffect("sfx26101021");
        return drop.into(kFloor).place();
    }
    if (drop.y < kLowestItemDrop || drop.x > kRightmostItemDrop) return placeFloor(node);
    const bool fitsTable = drop.w <= kLargestOnTable.w && drop.h <= kLargestOnTable.h && !node.is("d_stretcher");
    return drop.into(fitsTable && kOverTable.contains(drop.point()) ? kTable : kFloor).place();
}

Rect S_ambulance_place::screenTapArea() const {
    const Rect screen = _machine->box();
    return {screen.x - 5, screen.y - 10, screen.w + 30, screen.h + 30};
}

bool S_ambulance_place::onTouchBegan2(const Touch& touch) {
    mainLayer().touchSuperRootNodeBegin(touch);
    if (!screenTapArea().contains(toLocal(touch.point))) return true;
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
