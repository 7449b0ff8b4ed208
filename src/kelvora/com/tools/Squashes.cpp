/*
 * Squeezes and swells nodes by scale actions, and keeps what must outlast a call as attachments on
 * the node itself. `feedback`, the bounces and the guide each have their own record, through which
 * a later call finds the action again. `feedback` and the bounces share the steps of one squash;
 * the guide also reads the record of `feedback` to learn the resting scale. The breathing
 * functions keep no record.
 */
#include "kelvora/com/tools/Squashes.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/RD.hpp"
#include "engine/base/Log.hpp"
#include "kelvora/com/play/Motions.hpp"

namespace kelvora::DispensaryTools {

using namespace duredirodoz;

namespace {

constexpr double kSwellSeconds = 0.15;

struct Squash {
    bool isfirst = false;
    double base = 1;
    Action running;
};

struct Bounce {
    Action _strengthAction;
};

struct Guide {
    /// Held until `stopGuide`, even when a change of parent has ended the action.
    std::optional<Action> _guideAct;
    double _scaleSize = 1;
};

enum class Squashes { One, Two };

// The amounts are added to the resting scale and do not grow with it. At rest 1 and strength 1 the
// scale goes to (1.15, 0.9), (1.1, 0.95) and back to (1, 1). One squash takes three times `time`,
// two take five times.
Step squashAbout(Vec2 rest, Vec2 strength, double time, Squashes count) {
    const Step hard = A::scaleTo(time, rest.x + 0.15 * strength.x, rest.y - 0.1 * strength.y);
    const Step soft = A::scaleTo(time, rest.x + 0.1 * strength.x, rest.y - 0.05 * strength.y);
    const Step back = A::scaleTo(time, rest.x, rest.y);
    return count == Squashes::One ? A::line({hard, soft, back}) : A::line({hard, soft, back, soft, back});
}

void bounce(Node& node, double strength, double scaleX, const BounceOptions& options, Squashes count) {
    const Vec2 rest{scaleX, options.scaleY.value_or(scaleX)};
    const Vec2 strengths{options.strengthX.value_or(strength), options.strengthY.value_or(strength)};
    // Without this, a bounce that replaces another would start from a half-squashed scale.
    node.scale(rest.x, rest.y);
    node.attachment<Bounce>()._strengthAction.replace(
        node.line({squashAbout(rest, strengths, options.time, count), A::fn(options.fn)}));
}

double drawBreathPeriod() {
    return RD::number(100, 150) / 100.0;
}

} // namespace

void feedback(Node& node, double strength, double time) {
    auto& squash = node.attachment<Squash>();
    // A squash begun in the middle of another would take a bent scale for its base.
    if (squash.isfirst) return;
    squash.isfirst = true;
    squash.base = (node.scaleX() + node.scaleY()) / 2;
    squash.running = node.line({squashAbout({squash.base, squash.base}, {strength, strength}, time, Squashes::Two),
                                A::fn([&squash] { squash.isfirst = false; })});
}

bool& isfirst(Node& node) {
    return node.attachment<Squash>().isfirst;
}

void settle(Node& node, double scale) {
    node.stopAllActions();
    node.scale(scale);
    // Cleared by hand, because a stopped squash never reaches the step that clears it.
    isfirst(node) = false;
}

void bounceAction(Node& node, double strength, double scaleX, const BounceOptions& options) {
    bounce(node, strength, scaleX, options, Squashes::Two);
}

void bounceActionOne(Node& node, double strength, double scaleX, const BounceOptions& options) {
    bounce(node, strength, scaleX, options, Squashes::One);
}

void stopBounceAction(Node& node) {
    node.attachment<Bounce>()._strengthAction.stop();
}

// Both kinds keep their action in the same record, so one stop serves for both.
void stopBounceActionOne(Node& node) {
    stopBounceAction(node);
}

void openGuide(Node& node, double pause, double swell) {
    if (isGuided(node)) return;
    // In the middle of a squash the present scale is not the one to come back to.
    const auto& squash = node.attachment<Squash>();
    const double rest = squash.running ? squash.base : node.scaleX();
    const Step beat = A::line({A::scaleTo(kSwellSeconds, rest + swell), A::scaleTo(kSwellSeconds, rest)});
    // A round lasts the pause and four steps of 0.15 seconds, so 3.6 seconds with a pause of 3.
    // The resting scale is stored for `stopGuide`, which may cut in during a swell.
    node.attachment<Guide>() = {node.cycle({A::delay(pause), beat, beat}), rest};
}

void stopGuide(const Ref<Node>& node) {
    auto* guide = node ? node->findAttachment<Guide>() : nullptr;
    if (!guide || !guide->_guideAct) return;
    guide->_guideAct->stop();
    // With the action forgotten, a second call leaves the scale alone.
    guide->_guideAct.reset();
    node->scale(guide->_scaleSize);
}

bool isGuided(const Node& node) {
    const auto* guide = node.findAttachment<Guide>();
    return guide && guide->_guideAct && *guide->_guideAct;
}

void breathing(const Ref<Node>& node, double size, double angle, double rate, double turn) {
    if (!node) return log::info("breathing: no node");
    node->one(motions::sway(drawBreathPeriod(), size, angle, rate, turn));
}

std::optional<double> scaleBreath(const Ref<Node>& node, double dx, double dy, std::optional<double> time) {
    if (!node) {
        log::info("scaleBreath: no node");
        return std::nullopt;
    }
    const double period = time ? *time : drawBreathPeriod();
    const double rest = node->scale();
    // A round takes two and a half periods: 3 seconds for a period of 1.2. The caller gets the
    // period, not the round.
    node->cycle({A::scaleTo(period, rest + dx, rest - dy), A::scaleTo(period, rest - dx, rest + dy),
                 A::scaleTo(period / 2, rest)});
    return period;
}

} // namespace kelvora::DispensaryTools
