/*
 * Gives toilets their shared lid, shadow, flush sound and squash. A derived class has to set
 * `_imgPath` before `onRender`, and make both lids before `setNodeStatus`, which shows one and
 * hides the other.
 */
#include "host/props/S_baseClosestool.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "host/life/LifeTool.hpp"
#include "host/props/Squash.hpp"
#include "host/roles/Role.hpp"

namespace host {
namespace {

/// A lid begins this flat, and springs to its shape.
constexpr double kLidStartScale = 0.6;
constexpr double kLidSeconds = 0.15;

constexpr Vec2 kSquash{1.03, 0.96};
constexpr double kSquashSeconds = 0.12;

} // namespace

S_baseClosestool::S_baseClosestool(const Params& params) : StaticNode(params) {
    // Whatever is not `Down`, such as a value outside the enum, counts as `Up`.
    if (_status != Down) _status = Up;
}

void S_baseClosestool::onRender() {
    StaticNode::onRender();
    _shadow = D::img(_imgPath + "shadow.png").to(*this, -1);
}

void S_baseClosestool::setNodeStatus(bool atBuild) {
    const bool up = _status == Up;
    _lid1->visible(up);
    _lid2->visible(!up);
    // A toilet being built only takes on its saved look; the spring, the sound and the saving
    // belong to a real change.
    if (atBuild) return;

    (up ? _lid1 : _lid2)->scaleY(kLidStartScale).one(A::easing(A::backOut, A::scaleTo(kLidSeconds, 1)));
    soundEffect::playEffect(up ? "sfx26108902" : "sfx26108903");
    LifeTool::saveNodeInfo(*this, "status", _status);
}

bool S_baseClosestool::hasPeople() const {
    return !childrenOf<Role>().empty();
}

void S_baseClosestool::stopPumpAct() {
    _pumpAct.stop();
    // The waiting sound is stopped as well, or it would start after the flush had been cut short.
    _soundDelay.stop();
    _flushSound = {};
    _water.remove();
}

void S_baseClosestool::playStoolSnd(double delay) {
    _soundDelay.replace(plan([this] { _flushSound = soundEffect::playEffect("sfx26108901"); }, delay));
}

void S_baseClosestool::feedback() {
    one(squashStep(_size, {kSquash}, kSquashSeconds));
}

} // namespace host
