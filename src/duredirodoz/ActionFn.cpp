/*
 * Builds each motion as a list of steps, runs it on the node, and keeps what must outlast the call
 * as attachments of that node. Squash and breath share one Deformation per node: each works out a
 * factor, and the Deformation shows the scale at rest times that factor. The running swing and the
 * reward lights are kept the same way, which is how a later call finds and replaces them.
 */
#include "duredirodoz/ActionFn.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "engine/render/Paint.hpp"

namespace duredirodoz::actionFn {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

constexpr double kBeat = 0.09;
constexpr double kBeats = 4;
constexpr double kSquashDepth = 0.15;
constexpr double kFeedbackBeat = 0.08;
constexpr double kFeedbackStrength = 0.9;
constexpr double kBreathDepth = 0.06;

constexpr double kShakeBeat = 0.07;
// The turns are relative and add up to 0, so the node passes 7, -6, 4 and -2 degrees and ends at
// the angle it started from.
constexpr double kShakeTurns[] = {7, -13, 10, -6, 2};
constexpr double kSwingAngles[] = {12, -8, 4.5, -2, 0};

constexpr Color kDuskColor{62, 62, 160};
constexpr double kDuskOpacity = 150;
constexpr double kLightFade = 0.2;

/// What a node's scale is apart from the squash that is on it.
class Deformation {
public:
    /// Shows the node at its scale at rest times `factor`.
    void apply(Node& node, Vec2 factor) {
        follow({node.scaleX(), node.scaleY()});
        _shown = {_rest.x * factor.x, _rest.y * factor.y};
        node.scale(_shown.x, _shown.y);
    }

    /// Only the latest squash deforms the node.
    unsigned latest = 0;
    Action squash;

private:
    /// Takes in what others have done to the scale since it was last applied. A squash never changes both axes alike,
    /// so the same ratio on both means that they multiplied the deformed scale, and anything else that they set it.
    void follow(Vec2 scale) {
        constexpr double kSame = 1e-9;
        if (scale == _shown) return;
        const Vec2 ratio{scale.x / _shown.x, scale.y / _shown.y};
        // Example: with a rest of (1, 1) shown as (1.1, 0.9), a new scale of (2.2, 1.8) has the
        // ratio 2 on both axes, so the rest becomes (2, 2). The inner absolute values let a
        // mirrored axis count as multiplied too.
        if (_shown != _rest && std::abs(std::abs(ratio.x) - std::abs(ratio.y)) < kSame) {
            _rest = {_rest.x * ratio.x, _rest.y * ratio.y};
        } else {
            // An axis that still has its shown value was not touched and keeps its rest.
            _rest = {scale.x == _shown.x ? _rest.x : scale.x, scale.y == _shown.y ? _rest.y : scale.y};
        }
    }

    Vec2 _rest{1, 1};
    Vec2 _shown{1, 1};
};

struct RunningSwing {
    Action action;
};

struct Lights {
    Ref<Node> node;
};

} // namespace

Action slowAction(Node& node, std::optional<double> time, double strength, Callback done) {
    Deformation& deformation = node.attachment<Deformation>();
    // The ticket makes an older squash stop deforming the node while its line runs on to its
    // callback.
    const auto squash = [&node, &deformation, strength, ticket = ++deformation.latest](double progress) {
        if (ticket != deformation.latest) return;
        // Four half waves that die down: at progress 1/8 and strength 1 the depth is 0.15 * 0.875
        // = 0.131, so the node is 1.131 times as wide and 0.869 times as high. At progress 1 the
        // depth is 0.
        const double depth = kSquashDepth * strength * (1 - progress) * std::sin(progress * kTurn * kBeats / 2);
        deformation.apply(node, {1 + depth, 1 - depth});
    };
    return deformation.squash = node.line({A::tween(kBeats * time.value_or(kBeat), squash), A::fn(std::move(done))});
}

Action feedback(Node& node, Callback done) {
    return slowAction(node, kFeedbackBeat, kFeedbackStrength, std::move(done));
}

Action breathAction(Node& node, double time, double strength) {
    const auto breathe = [&node, &deformation = node.attachment<Deformation>(), strength](double progress) {
        // Rises from 0 to its peak halfway through the cycle and falls back; at strength 1 the
        // peak factors are 1.03 across and 1.06 upwards.
        const double depth = kBreathDepth * strength * (1 - std::cos(progress * kTurn)) / 2;
        if (!deformation.squash) deformation.apply(node, {1 + depth / 2, 1 + depth});
    };
    return node.cycle({A::tween(2 * time, breathe)});
}

void settleScale(Node& node) {
    if (auto* deformation = node.findAttachment<Deformation>()) {
        // Outdates the ticket of a running squash, whose line still runs on to its callback.
        ++deformation->latest;
        deformation->apply(node, {1, 1});
    }
}

Action shakeAction(Node& node, Callback done) {
    Steps steps;
    for (const double turn : kShakeTurns) steps.push_back(A::easing(A::sineInOut, A::rotateBy(kShakeBeat, turn)));
    steps.push_back(A::fn(std::move(done)));
    return node.line(std::move(steps));
}

Action swingAction2(Node& node, const Swing& swing, Callback done) {
    Steps steps;
    for (const double angle : kSwingAngles) {
        const bool fromRest = steps.empty();
        // The first turn goes only from rest to one side and gets half the time: at a frequency of
        // 0.25 the whole swing takes 0.125 + 4 * 0.25 = 1.125 s.
        const Step turn =
            A::rotateTo(swing.frequency / (fromRest ? 2 : 1), swing.targetAngle + angle * swing.amplitude);
        steps.push_back(A::easing(fromRest ? A::sineOut : A::sineInOut, turn));
    }
    steps.push_back(A::fn(std::move(done)));
    _swingAct2(node).replace(node.line(std::move(steps)));
    return _swingAct2(node);
}

Action& _swingAct2(Node& node) {
    return node.attachment<RunningSwing>().action;
}

void loadLight(Node& parent, double z) {
    removeLights(parent);
    // The opacity cascades so that one fade on this node carries the mask, the rays and the halo
    // along.
    Node& light = make<Node>().to(parent, z).worldpoint(V.centre()).cascadeOpacity(true).opacity(0);
    parent.attachment<Lights>().node = light;
    light.one(A::fadeIn(kLightFade));

    Tool::loadMask(V.size(), kDuskColor, kDuskOpacity).to(light);
    const auto addRays = [&](double scale, double opacity, double degreesPerSecond) {
        Sprite& rays = D::img("common/guidetool/rays.png").to(light).scale(0).opacity(opacity);
        rays.one(A::easing(A::backOut, A::scaleTo(2 * kLightFade, scale)));
        rays.cycle({A::rotateBy(1, degreesPerSecond)});
    };
    addRays(1.6, 110, -20);
    addRays(1.15, 255, 40);
    breathAction(D::img("common/guidetool/halo.png").to(light).scale(2.6), 0.4, 2);
    Tool::createParticle("reward_twinkle", light);
}

void removeLights(Node& parent) {
    // The reference is emptied at once, so a second call finds nothing to fade, and loadLight can
    // store new lights while the old ones still fade.
    if (const Ref<Node> light = std::exchange(parent.attachment<Lights>().node, {}))
        light->line({A::fadeOut(kLightFade), A::remove()});
}

Sprite& shaderWave(Sprite& sprite, double strength) {
    return sprite.shader(Shader::Wave, strength);
}

Sprite& shaderCircularCutting(Sprite& sprite, double radius) {
    return sprite.shader(Shader::CircularCut, radius);
}

} // namespace duredirodoz::actionFn
