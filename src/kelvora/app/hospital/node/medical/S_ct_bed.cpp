/*
 * Runs a scanner table together with the ring, base and shadow that it adds to its own parent. A
 * patient dropped on the table lies down and occupies it; a tap on the table or the ring's front
 * slides it in and out again. `_isWork` covers the whole run: until its last step clears the flag,
 * further taps start nothing and drops are refused. Before the table slides out, the printer is
 * asked for a film if a patient is on it.
 */
#include "kelvora/app/hospital/node/medical/S_ct_bed.hpp"

#include "duredirodoz/U.hpp"
#include "host/services/EventStats.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/helpers/S_normal.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/2/static/ct/";

// In floor space
constexpr Vec2 kRingBack{4840, 290};
constexpr Vec2 kRingFront{4840, 100};
constexpr Vec2 kBase{5080, 220};
constexpr Vec2 kShadow{4975, 175};

constexpr double kLowestRoleDrop = -50;
constexpr double kFeetMargin = 90;
constexpr double kFeetY = 80;

constexpr double kTravel = 80;
/// In, the rest inside, and out each take this long.
constexpr double kPhaseSeconds = 1;
constexpr double kFlashSeconds = 0.5;
constexpr double kDimmestFlash = 50;

} // namespace

S_ct_bed::S_ct_bed(const Params& params) : StaticNode(params) {
    _categoryName = "s_ct_bed";
    _imgName = kFolder + "bed.png";
    _canPlaceRole = true;
    _status = Free;
}

void S_ct_bed::loadOther() {
    // The ring has to be built first, since the light bands hang on its two halves.
    loadMachine();
    loadlightBand();
}

void S_ct_bed::loadMachine() {
    // The ring must stay put while the table slides, so its parts hang on the parent. Back at z -
    // 1 and front at z + 1 let the table pass between them.
    Node& floor = *parent();
    _hole_back = addPart(floor, kFolder + "hole_back.png", kRingBack, z() - 1);
    addPart(floor, kFolder + "base.png", kBase, z() - 1);
    addPart(floor, kFolder + "shadow.png", kShadow, z() - 2);

    auto& front = LifeTool::loadUI<S_normal>(
        {{"imgName", kFolder + "hole.png"}, {"position", kRingFront}, {"z", z() + 1}}, floor);
    front._ignoreDetect = true;
    // Its box reaches over the opening, where the patient's head must still be picked up.
    front.touchBegan = [&front, bed = Ref(*this)](const Touch& touch) {
        // The front is a child of the floor and may outlast the table, hence the test of `bed`. A
        // tap on a transparent pixel returns false.
        return bed && front.alphaAt(touch.point) > 0 && bed->onTouchBegan2(touch);
    };
    _hole_front = front;
}

void S_ct_bed::loadlightBand() {
    _progress = U::loadProgressBar(kFolder + "light_band_1.png", {{0, 0}, {0, 1}}).to(*_hole_front).p(181.4, 249);
    _light_band[0] = addPart(*_hole_back, kFolder + "light_band_2.png", {64, 218}).opacity(0);
    _light_band[1] = addPart(*_hole_front, kFolder + "light_band_3.png", {60.8, 221}).opacity(0);
    // The bar is held twice: here it flashes and fades with the other bands, and through
    // `_progress` it is filled.
    _light_band[2] = *_progress;
}

// The patient

void S_ct_bed::initData() {
    for (Role* role : childrenOf<Role>()) bedPlaceRole(*role, true);
}

Answer S_ct_bed::staticJudgeNode(Movable& node) {
    if (_isWork) return Answer::Refused;
    // Refreshes `_status` from the seated patient's real parent, so that one who has left no
    // longer occupies the table.
    updateSeatStatus();
    const Drop drop(*this, node, DropBox::Interactive);
    Role* role = node.asRole();
    if (!role || _status != Free || drop.y <= kLowestRoleDrop || !drop.isOver()) return Answer::Refused;

    role->placeNode(*this, {.pos = feetPoint(), .noSnd = true});
    bedPlaceRole(*role, false);
    role->roleNodeFall();
    return Answer::Handled;
}

Vec2 S_ct_bed::feetPoint() const {
    return {cw() - kFeetMargin, kFeetY};
}

void S_ct_bed::bedPlaceRole(Role& role, bool noSnd) {
    _status = Occupied;
    _seat = role;
    role.lieLeftAction(noSnd);
}

void S_ct_bed::updateSeatStatus() {
    if (_seat && _seat->parent() == this) return;
    _seat = {};
    _status = Free;
}

void S_ct_bed::roleTouchBegan(Role& role) {
    // Set at once, so that the same patient can be dropped back here even while still attached to
    // the table.
    _status = Free;
    role.setIgnoreDetect();
    role.recovery();
}

// The scan

bool S_ct_bed::onTouchBegan2(const Touch&) {
    // Tests and sets the guard in one step; a tap during a run is consumed without effect.
    if (std::exchange(_isWork, true)) return true;
    eventStats::recordlufterk071();
    soundEffect::playEffect("sfx26115015");
    soundEffect::playEffect("sfx26115043");
    // Three phases of one second each: x changes by -80, the table rests, and x changes by +80,
    // which brings it back to where it began. The film is asked for between the rest and the way
    // out.
    line({A::moveBy(kPhaseSeconds, {-kTravel, 0}), A::delay(kPhaseSeconds), A::fn([this] { printFilm(); }),
          A::moveBy(kPhaseSeconds, {kTravel, 0}), A::fn([this] {
              lightBandClose();
              _isWork = false;
          })});
    lightBandOpen();
    return true;
}

void S_ct_bed::printFilm() {
    soundEffect::playEffect("sfx26115016");
    if (LifeNode* printer = LifeTool::_ctPrinter().get(); printer && _status == Occupied) printer->onTouchBegan2({});
}

void S_ct_bed::lightBandOpen() {
    for (const Ref<Node>& band : _light_band) {
        // Ends an earlier flash or fade-out, which would otherwise work on the same opacity as the
        // new cycle.
        band->stopAllActions();
        band->cycle({A::fadeIn(kFlashSeconds), A::delay(kFlashSeconds), A::fadeTo(kFlashSeconds, kDimmestFlash)});
    }
    _progress->percentage(0).opacity(255);
    _progress->one(A::tween(kFlashSeconds, [bar = _progress](double share) { bar->percentage(100 * share); }));
}

void S_ct_bed::lightBandClose() {
    for (const Ref<Node>& band : _light_band) {
        band->stopAllActions();
        band->one(A::fadeOut(kFlashSeconds));
    }
}

} // namespace kelvora::hospital
