/*
 * Draws the lift and runs its doors, its load and its calls. A tap leads to call(), which opens
 * the doors and asks the main layer for the panel. For a ride, roleChangeFloor() shuts the doors
 * and moves the load's saved records to the other lift, and arrive() then runs on the lift of the
 * new floor. Doors move only through moveDoors(), which stops the pending automatic close, so a
 * new one must be planned after it.
 */
#include "kelvora/app/hospital/node/building/S_elevator.hpp"

#include "duredirodoz/GuideTool.hpp"
#include "duredirodoz/U.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/popup/PopupElevator.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/static/elevator/";

/// The opening in the frame.
constexpr Rect kDoorway{20, 4, 220, 316};
/// On the left of the frame's top, where the phone, in the screen's top right corner, leaves it in view.
constexpr Vec2 kDigitPoint{66, 349};
constexpr double kDigitScale = 0.8;
constexpr double kDoorDepth = 600;
constexpr double kDoorTravel = 102;
constexpr double kDoorSeconds = 0.45;
constexpr double kOpenSeconds = 4;

constexpr RectZone kCabinFloor{20, 240, 12, 30};
/// A thing that is released on the mat is meant for the cabin too.
constexpr double kLowestDrop = -60;
constexpr double kWidestLoad = 230;
constexpr std::size_t kCapacity = 8;

/// Where the call button hangs.
constexpr Vec2 kGuidePoint{295, 170};
constexpr double kGuideDelay = 1;

// Finds the first lift saved for a floor. Callers take an empty result to mean that there is
// nothing to draw or to ride to.
std::optional<NodeRecord> liftOn(int floor) {
    for (NodeRecord& record : LifeWorld::get().saved().onFloor(MainLayer::kSceneId, floor)) {
        if (record.node == S_elevator::TAG) return record;
    }
    return std::nullopt;
}

} // namespace

S_elevator::S_elevator(const Params& params) : StaticNode(params) {
    _categoryName = "s_elevator";
    _imgName = kFolder + "cabin.png";
    _canPlaceRole = true;
}

void S_elevator::loadLikeness(int floor, Node& parent) {
    const auto record = liftOn(floor);
    if (!record) return;
    const Vec2 position = record->params.point("position");
    loadFront(D::img(kFolder + "cabin.png").to(parent, floorDepth(position.y)).anchor(0.5, 0).p(position), floor);
}

S_elevator::Doors S_elevator::loadFront(Sprite& cabin, int floor) {
    // Clipped to the doorway, so that the part of a door that slides past its edge is not drawn.
    Node& doorway = U::loadClippingRegion(kDoorway).to(cabin, kDoorDepth);
    Doors doors;
    for (Ref<Sprite>& door : doors)
        door = D::img(kFolder + "door.png").to(doorway).anchor(1, 0).p(kDoorway.bottomCentre());
    // Both doors are anchored by their right edge at the middle of the doorway; mirroring the
    // second makes it cover the other half.
    doors[1]->scaleX(-1);
    Sprite& frame = D::img(kFolder + "frame.png").to(cabin, kDoorDepth + 1).p(cabin.centre());
    D::img(PopupElevator::digitOf(floor)).to(frame).p(kDigitPoint).scale(kDigitScale);
    return doors;
}

void S_elevator::onRender() {
    StaticNode::onRender();
    _doors = loadFront(*this, mainLayer()._nowIndex);
    mainLayer()._elevator = *this;
}

// Doors

void S_elevator::moveDoors(bool open) {
    _autoClose.stop();
    // Doors that already stand as asked neither move nor sound again, though their timer has been
    // stopped all the same.
    if (std::exchange(_isOpen, open) == open) return;
    soundEffect::playEffect("sfx26104025");
    for (const Ref<Sprite>& door : _doors) {
        // scaleX is 1 for the left door and -1 for the right, so open they stand 102 to the left
        // and 102 to the right of the middle; shut, both return to it.
        const Vec2 place = kDoorway.bottomCentre() - Vec2{open ? kDoorTravel * door->scaleX() : 0, 0};
        door->one(A::easing(A::sineInOut, A::moveTo(kDoorSeconds, place)));
    }
}

void S_elevator::autoCloseAction() {
    _autoClose.replace(plan([this] { moveDoors(false); }, kOpenSeconds));
}

void S_elevator::openBriefly() {
    moveDoors(true);
    autoCloseAction();
}

// Riding. The lift fills much of the view, so a drag that begins on it scrolls.

bool S_elevator::onTouchBegan2(const Touch& touch) {
    mainLayer().touchSuperRootNodeBegin(touch);
    return true;
}

void S_elevator::onTouchMoved2(const Touch& touch) {
    mainLayer().touchSuperRootNodeMove(touch);
}

void S_elevator::onTouchEnded2(const Touch&) {
    if (!_isMove) call();
}

void S_elevator::call() {
    if (_calling) return;
    _guide.remove();
    const auto showPanel = [this] {
        // Under the panel the doors stay open.
        if (!mainLayer()._noTouch) _autoClose.stop();
        // With _noTouch set this opens nothing, which is why the timer was left to close the
        // doors.
        mainLayer().loadElevatorPopup();
    };
    // From shut, the panel waits the 0.45 seconds that the doors need; from open, it has no delay.
    // This must come before openBriefly(), which sets _isOpen.
    _calling = plan(showPanel, _isOpen ? 0 : kDoorSeconds);
    openBriefly();
}

// Only saved records change here: each load gets the other lift's scene, floor and id. Without a
// lift on that floor the doors still shut, but the records stay as they were.
void S_elevator::roleChangeFloor(int floor) {
    moveDoors(false);
    const auto lift = liftOn(floor);
    if (!lift) return;
    for (const Movable* load : childrenOf<Movable>()) {
        LifeTool::saveNodeMyInfo(load->_myInfo.id, {lift->sceneId, floor, lift->id});
    }
}

void S_elevator::arrive() {
    openBriefly();
    for (Role* role : childrenOf<Role>()) role->play_happy();
}

// The cabin

Answer S_elevator::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Own);
    // The limit itself still counts as the mat: a drop at y -60 is taken, one at -61 refused.
    if (!drop.isOver() || drop.y < kLowestDrop) return Answer::Refused;
    // A load of exactly 230 fits. A wider one, or one that comes when eight are already in, goes
    // to placeFloor(), and neither doors nor hand respond.
    if (drop.w > kWidestLoad || childrenOf<Movable>().size() >= kCapacity) return placeFloor(node);
    drop.into(kCabinFloor).place();
    openBriefly();
    openGuide();
    return Answer::Handled;
}

void S_elevator::letOut() {
    _guide.remove();
    openBriefly();
}

// Things alone in the cabin bring no hand; it takes at least one Role.
void S_elevator::openGuide() {
    if (!childrenOf<Role>().empty()) _guide = GuideTool::loadClickHand(*this, kGuidePoint, kGuideDelay);
}

} // namespace kelvora::hospital
