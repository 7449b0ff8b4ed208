/*
 * Lets a mask be pulled from its hook, carried and fitted to a role, while update() redraws the
 * tube and sends the mask home once the tube is too long. The mask changes parents on the way:
 * _initParent at home, the hand while carried, the head's node when worn. _role is set from the
 * fitting until leaveWearer(), and _recover cuts off the rest of a touch whose mask has already
 * gone home. A drop that finds no role and an overlong tube both end in recoverInit().
 */
#include "kelvora/app/hospital/node/medical/S_oxygen_mask.hpp"

#include "duredirodoz/U.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/4/static/oxygen_mask/";
constexpr Vec2 kSocketOffset{15, 35};
constexpr Vec2 kSocketEnd{79, 26};
constexpr Vec2 kMaskEnd{28, 0};

constexpr double kLongestTube = 480;
constexpr double kTubeSag = 20;
constexpr double kTubeWidth = 2;
constexpr Color kTubeColor{107, 140, 184};

constexpr double kCarriedDepth = 10000;
/// From this tag on, the mask is carried above the finger.
constexpr int kLiftedTag = 3;
constexpr double kLift = 50;

} // namespace

S_oxygen_mask::S_oxygen_mask(const Params& params) : StaticNode(params) {
    _categoryName = "s_oxygen_mask";
    _imgName = kFolder + "oxygen_mask.png";
    _anchor = {0.5, 0.5};
    _ignoreDetect = true;
}

void S_oxygen_mask::loadOther() {
    // Kept from the start, because parent() changes with each pick-up and fitting; it is the way
    // home and the fixed space for measuring the tube.
    _initParent = *parent();
    _wall = addPart(*_initParent, kFolder + "1.png", _position + kSocketOffset, -9998).hide();
    _dot1 = addPart(*this, "point.png", kMaskEnd, 10).hide();
    _dot2 = addPart(*_wall, "point.png", kSocketEnd).hide();
    _line = make<DrawNode>().to(*this, -1);
    _particle = Tool::createParticle("yangqizhao", *this, false).stopSystem().p(centre()).z(999);
    setUpdating(true);
}

void S_oxygen_mask::update(double) {
    // The line is a child of the mask, so the socket must be converted into the mask's space again
    // on each update, as the mask moves.
    const Vec2 socket = toLocal(_dot2->worldpoint());
    const Vec2 end = _dot1->point();
    // The curve's middle control point lies halfway across and 20 below the mask's end: with ends
    // at x 28 and -172 it is at x -72, y -20.
    const Vec2 sag{(end.x + socket.x) / 2, end.y - kTubeSag};
    U::drawBezierLineBySegment({socket, sag, end}, kTubeColor, kTubeWidth, *_line);
    if (tubeLength() > kLongestTube) recoverInit();
}

double S_oxygen_mask::tubeLength() const {
    // In the mask's own space the tube would grow with the wearer's smaller head, though the mask has come no further.
    const Vec2 wallEnd = _initParent->toLocal(_dot2->worldpoint());
    const Vec2 maskEnd = _initParent->toLocal(_dot1->worldpoint());
    // Divided by _size, the limit scales with the mask: at _size 0.5, ends 240 apart count as 480,
    // which still holds, and anything beyond that sends it home.
    return (maskEnd - wallEnd).length() / _size;
}

bool S_oxygen_mask::onTouchBegan2(const Touch& touch) {
    _recover = false;
    stopAllActions();
    playClickSound(ClickSound::PickedUp);
    // The wearer must let go before the mask moves to the hand. This also empties _role, so that
    // onTouchEnded2() can tell from it whether a new role was found.
    leaveWearer();
    reparent(mainLayer().hand(), kCarriedDepth);
    scale(_size * VOSPEL_BG_SCALE2);
    follow(touch);
    return true;
}

void S_oxygen_mask::onTouchMoved2(const Touch& touch) {
    // The tube may have sprung the mask home during this touch; following the finger further would
    // drag it off its hook again.
    if (_recover) return;
    follow(touch);
    LifeTool::sceneMoveAt(*this, touch.point.x);
}

void S_oxygen_mask::follow(const Touch& touch) {
    p(touch.point + Vec2{0, _tag >= kLiftedTag ? kLift : 0});
}

void S_oxygen_mask::onTouchEnded2(const Touch&) {
    if (_recover) return;
    playClickSound(ClickSound::Landed);
    judgeDetectNode();
    if (_role) {
        roleTakeEndedDetect(*_role);
    } else {
        recoverInit();
    }
    LifeTool::stopSceneMove(*this);
}

void S_oxygen_mask::playClickSound(ClickSound sound) {
    if (sound == ClickSound::PickedUp) soundEffect::playEffect("sfx26103016");
    if (sound == ClickSound::Landed) soundEffect::playEffect("sfx26103017");
}

void S_oxygen_mask::judgeDetectNode() {
    std::vector<LifeNode*> roles = LifeTool::getNodesByRect(getInteractiveBox(), _judgeArea);
    // _role stays empty here, which the caller takes as the sign to send the mask home.
    if (roles.empty()) return;
    LifeTool::sortByPriority(roles);
    Role& role = *static_cast<Role*>(roles.front());
    _role = role;
    saveToTakeNodeTab(role);
    judgeDetectSucceed(role);
}

void S_oxygen_mask::saveToTakeNodeTab(Role& role) {
    role._takeNodeTab.emplace_back(*this);
    role._takeNodeTab.emplace_back(*_initParent);
}

void S_oxygen_mask::judgeDetectSucceed(Role& role) {
    Node& head = *role._partNode.front();
    reparent(head, kCarriedDepth);
    scale(_size);
    // Centred across the head, with its middle half its own height below feature 2, before the
    // role's offset: a feature at y 60 and a mask 40 high give y 40.
    p(Vec2{head.cw() / 2, role._features[2]->py() - ch() / 2} + role._oxygen_mask_offset);
    _particle->resetSystem();
}

void S_oxygen_mask::roleTakeEndedDetect(Role& role) {
    role.insertTakeNode(*this);
    const LifeNode* seat = role.holder();
    // The fitting is completed first and then undone, so recoverInit() takes the mask off through
    // the usual leaveWearer().
    if (seat && (seat->is("scrollview") || seat->is("s_stool"))) recoverInit();
}

void S_oxygen_mask::leaveWearer() {
    if (!_role) return;
    _role->removeTakeNode(*this);
    _role->removeTakeNode(*_initParent);
    _role = {};
}

void S_oxygen_mask::recoverInit() {
    // Set first, so that a finger still holding the mask no longer moves or drops it.
    _recover = true;
    leaveWearer();
    LifeTool::stopSceneMove(*this);
    reparent(*_initParent, _z);
    p(_position).scale(_size).opacity(255);
    updateNodeData();

    // Until the next frame the tube is still drawn for the place that the mask has left.
    _line->hide();
    mainLayer().plan(
        [tube = _line] {
            // The handle is tested because the tube may be gone by the time the plan runs.
            if (tube) tube->show();
        },
        A::kFrame);
    _particle->stopSystem();
}

} // namespace kelvora::hospital
