/*
 * Swings the board and a seated role as two separate actions that run in step, while a third
 * action redraws the ropes to follow the board. A role arrives through staticJudgeNode(), or
 * through initData() if it is already a child, and both lead to workAction(); picking it up leads
 * to stopWork(). `_isWork` is set when a motion starts and cleared in comeToRest(), and in between
 * neither a drop nor a tap starts another motion.
 */
#include "kelvora/app/hospital/node/leisure/S_swing.hpp"

#include "host/life/AreaSound.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/leisure/Motions.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/5/static/swing/";
constexpr Size kBox{160, 90};
constexpr Vec2 kBoardRest{80, 45};
constexpr Vec2 kSeat{80, 51.7};

struct Rope {
    /// Where it is tied on, in the board's space.
    Vec2 join;
    /// The bottom centre of the hanger from which it comes down.
    Vec2 top;
};
constexpr std::array<Rope, 2> kRopes{{{{5, 40}, {15, 285}}, {{135, 40}, {145, 285}}}};
constexpr double kRopeEndY = 287;
constexpr double kRopeWidth = 10;
constexpr Color kRopeColor{92, 65, 44};

constexpr double kHighestDrop = 120;
/// A role may be released this part of its own height below the swing.
constexpr double kDeepestDrop = 0.25;

/// The unit of all the timings.
constexpr double kTime = 0.06;
constexpr double kRestSeconds = 0.3;
constexpr Vec2 kRideBack{1, 70.2};
constexpr Vec2 kRideForward{-1, 60};
constexpr Vec2 kSwayBack{1, 15};
constexpr Vec2 kSwayForward{-1, 8};

/// The scales at the two ends of a swing.
struct Perspective {
    Vec2 back, front;
};
constexpr Perspective kBoardRide{{0.75, 0.95}, {1.25, 0.9}};
constexpr Perspective kRiderRide{{0.75, 0.75}, {1.2, 1.2}};
constexpr Perspective kBoardSway{{0.85, 0.95}, {1.05, 0.95}};

double legAngle(const Role& role) {
    return role.is("child") ? 40 : role.is("kv") ? 35 : role.is("adult") ? 10 : 0;
}

// The move is relative, so the same step suits the board and a rider, whose resting points differ.
Step swingOut(double seconds, Vec2 way, Vec2 scale) {
    return A::union_({A::moveBy(seconds, way), A::scaleTo(seconds, scale.x, scale.y)});
}

// The move is to an absolute point, so an error left by the relative moves cannot add up from one
// swing to the next.
Step swingHome(double seconds, Vec2 rest, double size = 1) {
    return A::union_({A::moveTo(seconds, rest), A::scaleTo(seconds, size)});
}

} // namespace

S_swing::S_swing(const Params& params) : StaticNode(params) {
    _categoryName = "s_swing";
    _canPlaceRole = true;
}

void S_swing::loadOther() {
    mainLayer()._swing = *this;
    contentSize(kBox);
    _drawNode = make<DrawNode>().to(*this, 1);
    _board = addPart(*this, kFolder + "board.png", kBoardRest, 4);
    for (const Rope& rope : kRopes) standPart(*this, kFolder + "top.png", rope.top, 5);
    loadLine();
}

void S_swing::initData() {
    for (Role* role : childrenOf<Role>()) {
        const Vec2 rest = seat(*role);
        role->p(rest).scale(role->_size);
        workAction(*role, rest);
    }
}

// The ropes

void S_swing::loadLine() {
    _drawNode->clear();
    for (const Rope& rope : kRopes) {
        // The join goes through the board's transform, so the lower end follows both its move and
        // its scale. The upper end is at 287, 2 above the hanger's bottom at 285, where the
        // hanger's higher z covers it.
        _drawNode->segment({rope.top.x, kRopeEndY}, _board->transform()(rope.join), kRopeWidth, kRopeColor);
    }
}

void S_swing::updateLine() {
    // Redraws once a frame until comeToRest() stops it. The test keeps a second loop from starting
    // beside the first.
    if (!_updateAct) _updateAct = cycle({A::delay(A::kFrame), A::fn([this] { loadLine(); })});
}

void S_swing::comeToRest() {
    _updateAct.stop();
    loadLine();
    _isWork = false;
}

// Riding

Rect S_swing::getInteractiveBox() const {
    return tallerBox(kHighestDrop / kBox.h);
}

Answer S_swing::staticJudgeNode(Movable& node) {
    const Drop drop(*this, node, DropBox::Interactive);
    const double rate = std::abs(node.getBottomY() - getBottomY()) / node.wholeBox().h;
    // A drop above the swing's base must be lower than 120. At or below the base the height of the
    // role counts: one 200 tall whose bottom is 40 away gives 0.2 and is taken, while 60 away
    // gives 0.3 and is refused.
    const bool reached = drop.isOver() && drop.y < kHighestDrop && (drop.y > 0 || rate < kDeepestDrop);
    Role* role = node.asRole();
    if (_isWork || !role || !reached) return Answer::Refused;

    // Seating comes first because it yields the offset from which the position is worked out.
    // Placing and riding then share that one resting point.
    const Vec2 rest = seat(*role);
    partNodeFall(*role);
    role->placeNode(*this, {.pos = rest});
    soundEffect::playEffect("sfx26106061");
    workAction(*role, rest);
    return Answer::Handled;
}

Vec2 S_swing::seat(Role& role) {
    return kSeat - Vec2{0, role.sitAction()};
}

void S_swing::partNodeFall(Role& role) {
    role.roleNodeFall();
}

void S_swing::workAction(Role& role, Vec2 rest) {
    _isWork = true;
    spreadLegs(role, legAngle(role));
    if (!_boardAct) _boardAct = nodeAction(*_board, Swinger::Board, kBoardRest, 1);
    updateLine();
    if (!_riderAct) _riderAct = nodeAction(role, Swinger::Rider, rest, role._size);
}

Action S_swing::nodeAction(Node& node, Swinger tag, Vec2 rest, double size) {
    const bool isBoard = tag == Swinger::Board;
    const auto [back, front] = isBoard ? kBoardRide : kRiderRide;
    // A role grows about its feet. Shifting it by as much as that moves its seat keeps it on the board.
    const Vec2 toSeat = isBoard ? Vec2{} : kSeat - rest;
    // With a seat 40 above the feet, `toSeat` is {0, 40}. At the back the scale of 0.75 brings the
    // seat down to 30 above the feet, so the feet rise 10 more, 80.2 in all, and the seat rises
    // 70.2 like the board. At the front, 1.2 lifts the seat by 8, so the feet go 8 lower.
    const Step away = swingOut(17 * kTime, kRideBack + toSeat * (1 - back.y), back * size);
    const Step near = swingOut(16 * kTime, kRideForward + toSeat * (1 - front.y), front * size);
    const Step home = swingHome(4 * kTime, rest, size);
    const Step rush = isBoard ? A::fn([this] { playRush(); }) : A::fn({});
    // One round takes 17 + 4 + 16 + 4 units of 0.06 s, which is 2.46 s. Board and rider keep
    // together only because both are built from these same durations; changing one for a single
    // swinger would pull them apart.
    return node.cycle({away, rush, home, A::easing(A::sineOut, near), home});
}

void S_swing::playRush() {
    // The previous rush is given up and stopped before the next is stored, so `_workSnd` stands
    // for one sound at a time.
    sound::stopSoundArea(_workSnd.release());
    _workSnd = heardAround(*this, soundEffect::playEffect("sfx26106088"));
}

void S_swing::roleTouchBegan(Role& role) {
    role.recovery();
    role.setIgnoreDetect();
    stopWork();
}

void S_swing::stopWork() {
    if (!_isWork) return;
    _workSnd = {};
    _boardAct.stop();
    _riderAct.stop();
    // `_updateAct` is left running so that the ropes follow the board home. It ends in
    // comeToRest(), after 0.3 s, and only then can the swing be used again.
    _board->line({A::easing(A::sineOut, swingHome(kRestSeconds, kBoardRest)), A::fn([this] { comeToRest(); })});
}

// The empty swing

bool S_swing::onTouchBegan2(const Touch&) {
    if (!_isWork) touchAction();
    return true;
}

void S_swing::touchAction() {
    _isWork = true;
    soundEffect::playEffect("sfx26106065");
    const Step back = A::union_({A::easing(A::sineIn, A::moveBy(7 * kTime, kSwayBack)),
                                 A::scaleTo(7 * kTime, kBoardSway.back.x, kBoardSway.back.y)});
    const Step forward = A::easing(A::sineOut, swingOut(10 * kTime, kSwayForward, kBoardSway.front));
    const Step home = swingHome(3 * kTime, kBoardRest);
    // Two full sways and one more to the back, 2 x 1.38 + 0.6 = 3.36 s, before the swing is free
    // again.
    _board->line({A::cycle({back, home, forward, home}, 2), back, home, A::fn([this] { comeToRest(); })});
    updateLine();
}

} // namespace kelvora::hospital
