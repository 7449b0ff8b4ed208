/*
 * Runs a safe through two states, Locked and Open. A key dropped here, or handed on by the shutter
 * over the keyhole, starts a timed sequence that ends in unlock and then puts the key on top; with
 * the safe open it goes straight to the top. Other items are stowed while the safe is open.
 * showStatus brings the door and the shutter into line with _status, so it has to follow each
 * change of it.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_safeBox.hpp"

#include "duredirodoz/ActionFn.hpp"
#include "host/items/D_key.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_toothdoor.hpp"

namespace kelvora::hospital {
namespace {

constexpr Vec2 kDoorShutPos{57.5, 6};
constexpr Vec2 kDoorOpenPos{124, -4};
constexpr double kDoorDepth = 900;

constexpr RectZone kInside{14, 101, 16, 22};
constexpr Size kLargest{80, 76};

/// The key stands on its bit, which is what goes into the lock.
constexpr Vec2 kKeyholePos{45, 18};
constexpr Vec2 kKeyRestPos{30, 108};
constexpr double kKeyDepth = 1100;
// Equals the shutter's own slide time, so the key turns once the keyhole is clear. With two turns
// of 0.25 s, the safe unlocks 0.8 s after the key goes in.
constexpr double kShutterSeconds = 0.3;
constexpr double kTurnAngle = 90;
constexpr double kTurnSeconds = 0.25;
constexpr double kRattle = 0.4;

bool isOrCarriesKey(Movable& node) {
    return std::ranges::any_of(lifeNodesIn(node), [](const LifeNode* each) { return each->is("d_key"); });
}

} // namespace

S_safeBox::S_safeBox(const Params& params) : StaticNode(params) {
    _categoryName = "s_safeBox";
    _imgName = "hospital/2/static/safe/body.png";
}

void S_safeBox::loadOther() {
    // S_toothdoor finds the safe through this when a key is dropped on the shutter.
    mainLayer()._safeBox = *this;
    _door = LifeTool::loadUI<host::S_normal>({{"z", kDoorDepth}}, *this);
    _door->touchBegan = [this](const Touch&) {
        touchDoor();
        return true;
    };
}

void S_safeBox::initData() {
    for (S_toothdoor* shutter : childrenOf<S_toothdoor>()) _shutter = *shutter;
    stowContents(*this);
    showStatus();
    replaceLostKey();
}

Answer S_safeBox::staticJudgeNode(Movable& node) {
    if (node.is("d_key")) {
        operationSafeBox(node);
        return Answer::Handled;
    }
    Drop drop(*this, node, DropBox::Whole);
    // An item that merely holds the key is refused too, or the key could be shut in with it.
    if (_status != Open || !node.isItem() || !drop.isOver() || isOrCarriesKey(node)) return Answer::Refused;
    if (drop.w > kLargest.w || drop.h > kLargest.h) return Answer::Refused;
    return stow(drop.into(kInside), node);
}

void S_safeBox::operationSafeBox(Movable& key) {
    const auto rest = [this, &key] { key.placeNode(*this, {.pos = kKeyRestPos, .z = kKeyDepth}); };
    if (_status == Open) return rest();

    if (_shutter && _shutter->_status != S_toothdoor::Open) _shutter->doorEvent();
    key.placeNode(*this, {.pos = kKeyholePos, .z = kKeyDepth, .noSnd = true});
    // The key runs this, so that it ends if the child takes the key out again.
    key.line({A::delay(kShutterSeconds), A::fn([] { soundEffect::playEffect("sfx26100043"); }),
              A::rotateTo(kTurnSeconds, kTurnAngle), A::rotateTo(kTurnSeconds, 0), A::fn([this] { unlock(); }),
              A::fn(rest)});
}

void S_safeBox::unlock() {
    changeStatus(Open);
    showStatus();
    soundEffect::playEffect("sfx26100044");
    Tool::createParticle("huanzhuang1", *this).p(centre()).z(kKeyDepth);
}

void S_safeBox::touchDoor() {
    if (_status == Open) {
        changeStatus(Locked);
        showStatus();
        soundEffect::playEffect("sfx26103034");
    } else {
        soundEffect::playEffect("sfx26100045");
    }
    // The safe shakes on both paths, whether it was just locked or stayed locked.
    actionFn::slowAction(*this, {}, kRattle);
}

void S_safeBox::showStatus() {
    const bool open = _status == Open;
    _door->display(open ? "hospital/2/static/safe/door_open.png" : "hospital/2/static/safe/door_shut.png");
    _door->p(open ? kDoorOpenPos : kDoorShutPos);
    if (_shutter) _shutter->visible(!open);
}

void S_safeBox::replaceLostKey() {
    const auto isKey = [](const auto& entry) { return entry.second.node == D_key::TAG; };
    // Looks through all saved records, not just this safe's children, so a key lying elsewhere
    // also counts and no second one is made.
    if (std::ranges::any_of(LifeWorld::get().saved().records(), isKey)) return;
    LifeTool::saveData(LifeTool::loadUI<D_key>({{"position", kKeyRestPos}, {"z", kKeyDepth}}, *this));
}

} // namespace kelvora::hospital
