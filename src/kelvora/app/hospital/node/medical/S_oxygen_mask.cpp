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
    _initParent = *parent();
    Sprite& wall = addPart(*_initParent, kFolder + "1.png", _position + kSocketOffset, -9998).hide();
    _dot2 = make<Node>().to(wall).p(kSocketEnd);
    _line = make<DrawNode>().to(*this, -1);
    _particle = Tool::createParticle("yangqizhao", *this, false).stopSystem().p(centre()).z(999);
    setUpdating(true);
}

void S_oxygen_mask::update(double) {
    const Vec2 socket = toLocal(_dot2->worldpoint());
    const Vec2 sag{(kMaskEnd.x + socket.x) / 2, kMaskEnd.y - kTubeSag};
    U::drawBezierLineBySegment({socket, sag, kMaskEnd}, kTubeColor, kTubeWidth, *_line);
    if ((socket - kMaskEnd).length() > kLongestTube) recoverInit();
}

bool S_oxygen_mask::onTouchBegan2(const Touch& touch) {
    _recover = false;
    stopAllActions();
    playClickSound(ClickSound::PickedUp);
    leaveWearer();
    reparent(mainLayer().hand(), kCarriedDepth);
    scale(_size * VOSPEL_BG_SCALE2);
    follow(touch);
    return true;
}

void S_oxygen_mask::onTouchMoved2(const Touch& touch) {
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
    LifeTool::stopSceneMove(*this);

    Role* wearer = judgeDetectNode();
    const LifeNode* seat = wearer ? wearer->holder() : nullptr;
    if (!wearer || (seat && (seat->is("scrollview") || seat->is("s_stool")))) return recoverInit();
    judgeDetectSucceed(*wearer);
}

void S_oxygen_mask::playClickSound(ClickSound sound) {
    if (sound == ClickSound::PickedUp) soundEffect::playEffect("sfx26103016");
    if (sound == ClickSound::Landed) soundEffect::playEffect("sfx26103017");
}

Role* S_oxygen_mask::judgeDetectNode() const {
    std::vector<LifeNode*> roles = LifeTool::getNodesByRect(getInteractiveBox(), {NodeKind::RoleNode});
    LifeTool::sortByPriority(roles);
    return roles.empty() ? nullptr : static_cast<Role*>(roles.front());
}

void S_oxygen_mask::judgeDetectSucceed(Role& role) {
    _role = role;
    role.insertTakeNode(*this);
    role.insertTakeNode(*_initParent);

    RoleHead& head = role.head();
    reparent(head, kCarriedDepth);
    // The tube is measured in the mask's own space: shrunk with a baby's head, it would no longer reach the bed.
    scale(_size / head.scale());
    p(Vec2{head.cw() / 2, head.nose().py() - ch() / 2} + role._oxygen_mask_offset);
    _particle->resetSystem();
}

void S_oxygen_mask::leaveWearer() {
    _particle->stopSystem();
    if (!_role) return;
    _role->removeTakeNode(*this);
    _role->removeTakeNode(*_initParent);
    _role = {};
}

void S_oxygen_mask::recoverInit() {
    _recover = true;
    leaveWearer();
    LifeTool::stopSceneMove(*this);
    reparent(*_initParent, _z);
    p(_position).scale(_size).opacity(255);

    // Until the next frame the tube is still drawn for the place that the mask has left.
    _line->hide();
    mainLayer().plan(
        [tube = _line] {
            if (tube) tube->show();
        },
        A::kFrame);
}

} // namespace kelvora::hospital
