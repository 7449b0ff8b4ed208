/*
 * Swallows items while its cover is open and sends the rest to the floor. `_status` decides the
 * cover's picture, the sound and whether swallowing is tried at all. `_isActing` keeps a tap from
 * turning the cover again until the shutting motion has ended.
 */
#include "kelvora/app/hospital/node/furniture/dustbins/S_kitchen_dustbin.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kCoverY = 57;
constexpr double kFrontY = 3;
constexpr double kFrontZ = 999;
constexpr double kFloorOffset = -20;
constexpr double kStretch = 1.08;

} // namespace

S_kitchen_dustbin::S_kitchen_dustbin(const Params& params)
    : S_baseDustbin(params), _folder(params.text("imgNameimgName", "hospital/5/static/dustbin/")) {
    _categoryName = "s_kitchen_dustbin";
    _imgName = params.text("imgName", _folder + "1.png");
}

void S_kitchen_dustbin::loadOther() {
    _cover = D::img(_folder + (_status == Shut ? "cover1.png" : "cover2.png")).to(*this, 1);
    _cover->anchor(0.5, 0).p(cw() / 2, kCoverY);
    D::img(_folder + "2.png").to(*this, kFrontZ).anchor(0.5, 0).p(cw() / 2, kFrontY);
}

Answer S_kitchen_dustbin::staticJudgeNode(Movable& node) {
    shutBook(node);
    // A shut bin swallows nothing, so the node goes on to the floor test, which refuses a release
    // whose x is 0 or less.
    if (_status != Shut && swallows(node)) {
        drop(*node.asItem());
        return Answer::Handled;
    }
    return Drop(*this, node, DropBox::Whole).x > 0 ? placeFloor(node, kFloorOffset) : Answer::Refused;
}

bool S_kitchen_dustbin::onTouchBegan2(const Touch&) {
    if (_isTouch) return true;
    if (!_isActing) touchEvent();
    squash(kStretch);
    return true;
}

void S_kitchen_dustbin::touchEvent() {
    _isActing = true;
    // The status must change first, as the sound and the choice of motion go by the new one.
    changeStatus();
    soundEffect::playEffect(_status == Shut ? "sfx26102010" : "sfx26102009");
    _status == Shut ? closeCover() : openCover();
}

void S_kitchen_dustbin::openCover() {
    _cover->display(_folder + "cover2.png");
    // Opening only swaps the picture, so the next tap may work the cover at once.
    _isActing = false;
}

void S_kitchen_dustbin::closeCover() {
    _cover->display(_folder + "cover1.png");
    line({slamStep(_size, 0.95), A::fn([this] { _isActing = false; })});
}

} // namespace kelvora::hospital
