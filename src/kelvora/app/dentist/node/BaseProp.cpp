/*
 * Brings a tool in, takes it out and keeps it on the screen while it is dragged. enter() and
 * quit() call back only when the slide is over. quit() first stops the tool's own effects, then
 * cuts off touch, so that no finger drags it while it slides away.
 */
#include "kelvora/app/dentist/node/BaseProp.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/tool/Placement.hpp"
#include "kelvora/app/dentist/layer/MainLayer.hpp"

namespace kelvora::dentist {

BaseProp::BaseProp(MainLayer& layer, std::string_view picture, Vec2 probe, Vec2 fromFinger, Vec2 enterPos)
    : DraggedTool(picture, {}), _layer(layer), _fromFinger(fromFinger), _enterPos(enterPos) {
    _helpNode = D::img("common/help.png").to(*this).p(probe).hide();
}

void BaseProp::enter(Callback callBack) {
    enterEffect();
    line({A::easing(A::backOut, A::moveTo(0.5, _enterPos)), A::fn(std::move(callBack))});
}

void BaseProp::quit(Callback callBack) {
    quitEffect();
    quitBeforeEvent();
    turnTouchOff();
    // A whole screen's width takes the tool out to the right from wherever it was left.
    line({A::easing(A::backIn, A::moveBy(1, {V.w, 0})), A::fn(std::move(callBack)), A::remove()});
}

void BaseProp::enterEffect() {
    soundEffect::playEffect("sfx29803068");
}

void BaseProp::quitEffect() {
    soundEffect::playEffect("sfx29803073");
}

void BaseProp::touchEffect() {
    soundEffect::playEffect("sfx29803074");
}

void BaseProp::movePos(Vec2 world) {
    p(world + _fromFinger);
    // The limits correct the position that the node already has, so the finger's offset must be
    // applied first.
    zv::si::Tool::limitRectMove({.node = this, .boundingRect = dragBox()});
    zv::si::Tool::limitButtonMove({.node = this});
}

} // namespace kelvora::dentist
