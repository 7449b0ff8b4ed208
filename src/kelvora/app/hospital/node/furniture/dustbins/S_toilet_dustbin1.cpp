/*
 * Swallows items narrower than the basket that are released above its bottom, and draws a mask in
 * front so that they sink behind it.
 */
#include "kelvora/app/hospital/node/furniture/dustbins/S_toilet_dustbin1.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kFrontZ = 9999;
/// As a share of the height.
constexpr double kMouth = 0.9;
constexpr double kPuffAboveMiddle = 20;

} // namespace

S_toilet_dustbin1::S_toilet_dustbin1(const Params& params) : S_baseDustbin(params) {}

void S_toilet_dustbin1::loadOther() {
    D::img("hospital/4/static/toilet/2/toilet_dustbin1_mask.png").to(*this, kFrontZ).anchor(0.5, 0).p(cw() / 2, 0);
    // Set here because the landing height is a share of the basket's own: a height of 100 gives
    // 90.
    _hop = {.z = kFrontZ, .landingY = kMouth * ch(), .arc = 30, .shrink = 0.4};
}

Answer S_toilet_dustbin1::staticJudgeNode(Movable& node) {
    const Drop released(*this, node, DropBox::Whole);
    // The width limit follows the basket's scale: 100 wide at scale 0.8 takes items under 80. The
    // test for an item comes first, as the next one dereferences asItem.
    if (!node.isItem() || node.asItem()->_ignoreDustbin || released.w >= cw() * _size || released.y <= 0) {
        return Answer::Refused;
    }
    drop(*node.asItem());
    return Answer::Handled;
}

void S_toilet_dustbin1::createParticle() {
    Tool::createParticle("lajitonglz", *this).p(centre() + Vec2{0, kPuffAboveMiddle}).z(kFrontZ);
}

void S_toilet_dustbin1::feedback(Callback done) {
    if (_isTouch) return;
    line({squashStep(_size, {{1.05, 0.95}}, 0.1, 0.05), A::fn([done] {
              // The callback is optional and may be empty.
              if (done) done();
          })});
}

} // namespace kelvora::hospital
