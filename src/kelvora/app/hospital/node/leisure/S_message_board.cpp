/*
 * Takes photos dropped on a board and answers a tap with a squash and a swing at once.
 */
#include "kelvora/app/hospital/node/leisure/S_message_board.hpp"

#include "duredirodoz/ActionFn.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/leisure/Pinning.hpp"

namespace kelvora::hospital {
namespace {

// The anchor, about which the board swings: just left of the middle and near the top.
constexpr Vec2 kNail{0.48, 0.96};
constexpr Vec2 kPulse{1.03, 1.03};
constexpr actionFn::Swing kSwing{.amplitude = 0.7};

} // namespace

S_message_board::S_message_board(const Params& params) : StaticNode(params) {
    _categoryName = "s_message_board";
    _imgName = "hospital/3/static/board/1.png";
    _anchor = kNail;
}

Answer S_message_board::staticJudgeNode(Movable& node) {
    return pinPhoto(*this, node, cw());
}

bool S_message_board::onTouchBegan2(const Touch&) {
    touchEvent();
    return true;
}

void S_message_board::touchEvent() {
    // A tap may come in mid-squash, so the old actions end and the scale goes back to `_size`
    // before the new ones start.
    stopAllActions();
    scale(_size).one(squashStep(_size, {kPulse}));
    actionFn::swingAction2(*this, kSwing);
    soundEffect::playEffect("sfx26109061");
}

} // namespace kelvora::hospital
