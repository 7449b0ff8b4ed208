#include "kelvora/app/hospital/node/leisure/S_message_board.hpp"

#include "duredirodoz/ActionFn.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr Vec2 kNail{0.48, 0.96};
constexpr double kLeftMargin = 3;
constexpr double kBottomMargin = 5;
constexpr double kTopMargin = 20;
constexpr double kPulse = 1.03;
constexpr double kPulseSeconds = 0.1;
constexpr actionFn::Swing kSwing{.amplitude = 0.7};

} // namespace

S_message_board::S_message_board(const Params& params) : StaticNode(params) {
    _categoryName = "s_message_board";
    _imgName = "hospital/3/static/board/1.png";
    _anchor = kNail;
}

Answer S_message_board::staticJudgeNode(Movable& node) {
    if (!node.is("d_photo") && !node.is("d_photo2")) return Answer::Refused;
    Drop drop(*this, node, DropBox::Whole);
    drop.at(toLocal(node.wholeBox().centre()));
    return drop.into(RectZone{kLeftMargin, cw(), kBottomMargin, ch() - kTopMargin - drop.h}).place({.z = 1});
}

bool S_message_board::onTouchBegan2(const Touch&) {
    touchEvent();
    return true;
}

void S_message_board::touchEvent() {
    stopAllActions();
    scale(_size).line({A::scaleTo(kPulseSeconds, kPulse * _size), A::scaleTo(kPulseSeconds, _size)});
    actionFn::swingAction2(*this, kSwing);
    soundEffect::playEffect("sfx26109061");
}

} // namespace kelvora::hospital
