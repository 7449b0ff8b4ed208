/*
 * Answers each drop with a refusal, after shifting an item that was released above the base line
 * sideways until it clears the fence.
 */
#include "kelvora/app/hospital/node/helpers/S_fence.hpp"

#include "duredirodoz/V.hpp"
#include "host/life/Drop.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kSizeOfTag1{170, 200};

} // namespace

S_fence::S_fence(const Params& params) : StaticNode(params) {
    _categoryName = "s_fence";
}

void S_fence::loadOther() {
    if (_tag == 1) loadOther1();
}

void S_fence::loadOther1() {
    contentSize(kSizeOfTag1);
}

Answer S_fence::staticJudgeNode(Movable& node) {
    const Drop drop(*this, node, DropBox::Whole);
    if (!node.isItem() || drop.y <= 0) return Answer::Refused;

    double shift = 0;
    // The far edge is brought to the fence's border: at width 170, x 50 and w 40, the right edge
    // at 70 gives a shift of -70.
    if (drop.x < cw() / 2) shift = std::min(-(drop.x + drop.w / 2), 0.0);
    if (drop.x > cw() / 2) shift = std::max(cw() - (drop.x - drop.w / 2), 0.0);
    node.worldpoint(node.worldpoint() + Vec2{shift * VOSPEL_BG_SCALE2, 0});
    return Answer::Refused;
}

} // namespace kelvora::hospital
