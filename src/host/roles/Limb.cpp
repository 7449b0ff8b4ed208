#include "host/roles/Limb.hpp"

#include "engine/action/Steps.hpp"

namespace host {
namespace {

/// How far below the top of a bare limb's picture its joint lies.
constexpr double kJointInset = 10;

} // namespace

Limb::Limb(Side side, std::string_view barePicture)
    : _dir(side == Side::Left ? -1 : 1), _drawing(engine::make<Node>().to(*this)) {
    _drawing.scaleX(_dir);
    addCover().display(barePicture).anchor(0.5, 1).py(kJointInset);
}

engine::Sprite& Limb::addCover() {
    return engine::make<engine::Sprite>().to(_drawing);
}

void Limb::foreshorten(double seconds, double factor) {
    _drawing.one(engine::steps::scaleTo(seconds, _dir, factor));
}

} // namespace host
