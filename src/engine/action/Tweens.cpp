// The steps that change one thing about a node.
#include "engine/action/Motion.hpp"
#include "engine/action/Steps.hpp"
#include "engine/scene/Sprite.hpp"

namespace engine::steps {
namespace {

/// A motion that is a function of its progress.
template <class Apply>
class Tween final : public Motion {
public:
    Tween(double duration, Apply apply) : _duration(duration), _apply(std::move(apply)) {}

    // With no duration there is nothing to divide by, so nothing is applied until `finish`, which
    // gives exactly 1.
    void seek(Run& run, double time) override {
        if (_duration > 0) _apply(*run.node, time / _duration);
    }
    void finish(Run& run) override { _apply(*run.node, 1.0); }

private:
    double _duration;
    Apply _apply;
};

/// `begin` looks at the node as the step begins, and returns the function that applies a progress to it.
template <class Begin>
Step timed(double seconds, Begin begin, std::function<Step()> reverse = {}) {
    // Negative and NaN lengths both fail the comparison and become 0.
    seconds = seconds > 0 ? seconds : 0;
    // `begin` runs anew at each start, so values are read from the node as it is then, not when
    // the step was built, and each run has its own state.
    const auto start = [=](Node& node) { return std::make_unique<Tween<decltype(begin(node))>>(seconds, begin(node)); };
    return makeStep({seconds, start, std::move(reverse)});
}

template <class Act>
Step instant(Act act) {
    // At a length of 0 `seek` does nothing, so `act` runs from `finish` alone.
    return timed(0, [=](Node&) { return [=](Node& node, double) { act(node); }; });
}

/// How the steps read and write one property of a node; those of one number use only x.
struct Channel {
    Node::Property property;
    Vec2 (*get)(const Node&);
    void (*set)(Node&, Vec2);
};

constexpr Channel kPosition{Node::Property::Position, [](const Node& node) { return node.point(); },
                            [](Node& node, Vec2 value) { node.p(value); }};
constexpr Channel kScale{Node::Property::Scale, [](const Node& node) { return Vec2(node.scaleX(), node.scaleY()); },
                         [](Node& node, Vec2 value) { node.scale(value.x, value.y); }};
constexpr Channel kRotation{Node::Property::Rotation, [](const Node& node) { return Vec2(node.rotate(), 0); },
                            [](Node& node, Vec2 value) { node.rotate(value.x); }};
constexpr Channel kSkew{Node::Property::Skew, [](const Node& node) { return node.skew(); },
                        [](Node& node, Vec2 value) { node.skew(value.x, value.y); }};
constexpr Channel kOpacity{Node::Property::Opacity, [](const Node& node) { return Vec2(node.opacity(), 0); },
                           [](Node& node, Vec2 value) { node.opacity(value.x); }};

// A path gives the value between `from` and `to` at a progress, and exactly `to` at 1.

constexpr auto straight = [](Vec2 from, Vec2 to, double progress) { return lerp(from, to, progress); };

constexpr auto shorterWay = [](Vec2 from, Vec2 to, double progress) {
    // The remainder is the signed turn of at most 180 degrees, counted back from `to`. From 350 to
    // 10 it is 20, so the angle runs from -10, which looks the same as 350, up to 10.
    return Vec2{to.x - std::remainder(to.x - from.x, 360) * (1 - progress), 0};
};

auto hopping(double height, int hops) {
    return [=](Vec2 from, Vec2 to, double progress) {
        const double phase = std::fmod(progress * hops, 1);
        // Each hop is a parabola, 0 at both ends and `height` in the middle: with 2 hops a
        // progress of 0.25 has phase 0.5, and 4 * 0.5 * 0.5 is 1. At progress 1 a whole number of
        // hops has phase 0, so the path ends on `to`.
        return lerp(from, to, progress) + Vec2{0, 4 * height * phase * (1 - phase)};
    };
}

auto wavy(double height, double waves) {
    return [=](Vec2 from, Vec2 to, double progress) {
        const Vec2 way = to - from;
        // A path without length has no direction to turn by a right angle, so it swings along y
        // instead of dividing by 0.
        const Vec2 aside = way.length() > 0 ? Vec2{-way.y, way.x} / way.length() : Vec2{0, 1};
        const double turns = 2 * std::numbers::pi * waves;
        // The second term takes away what the sine leaves at the end. A quarter wave ends at 1,
        // and 1 - 1 * 1 is 0, so the path still meets `to`.
        const double swing = std::sin(turns * progress) - progress * std::sin(turns);
        return lerp(from, to, progress) + aside * (height * swing);
    };
}

template <class Path>
Step toward(const Channel& channel, double seconds, Vec2 target, Path path) {
    return timed(seconds, [=](Node& node) {
        // The start value and the ticket are taken once, as the step begins. When the node no
        // longer honours the ticket, the step keeps running but writes nothing.
        return [=, from = channel.get(node), ticket = node.claim(channel.property)](Node& moved, double progress) {
            if (moved.holds(channel.property, ticket)) channel.set(moved, path(from, target, progress));
        };
    });
}

template <class Path>
Step along(const Channel& channel, double seconds, Vec2 change, Path path) {
    const auto begin = [=](Node&) {
        return [=, added = Vec2{}](Node& moved, double progress) mutable {
            const Vec2 due = path({}, change, progress);
            // Only the growth since the last update is added to the present value: for a change of
            // 100, progress 0.3 and then 0.5 add 30 and 20. Whatever else moves the node meanwhile
            // is therefore kept, and no claim is needed.
            channel.set(moved, channel.get(moved) + (due - std::exchange(added, due)));
        };
    };
    // Only the change is negated, so a hop still rises on the way back.
    return timed(seconds, begin, [=] { return along(channel, seconds, -change, path); });
}

} // namespace

Step delay(double seconds) {
    return timed(
        seconds, [](Node&) { return [](Node&, double) {}; }, [=] { return delay(seconds); });
}

Step fn(Callback call) {
    // The copies made for each run share this one callback.
    return instant([call = std::make_shared<const Callback>(std::move(call))](Node&) {
        if (*call) (*call)();
    });
}

Step show() {
    return instant([](Node& node) { node.show(); });
}

Step hide() {
    return instant([](Node& node) { node.hide(); });
}

Step place(Vec2 point) {
    // Going through `moveTo` also claims the position, as a longer move does.
    return moveTo(0, point);
}

Step remove() {
    return instant([](Node& node) { node.remove(); });
}

Step moveTo(double seconds, Vec2 point) {
    return toward(kPosition, seconds, point, straight);
}

Step moveBy(double seconds, Vec2 offset) {
    return along(kPosition, seconds, offset, straight);
}

Step jumpTo(double seconds, Vec2 point, double height, int hops) {
    return toward(kPosition, seconds, point, hopping(height, hops));
}

Step jumpBy(double seconds, Vec2 offset, double height, int hops) {
    return along(kPosition, seconds, offset, hopping(height, hops));
}

Step sinTo(double seconds, Vec2 point, double height, double waves) {
    return toward(kPosition, seconds, point, wavy(height, waves));
}

Step sinBy(double seconds, Vec2 offset, double height, double waves) {
    return along(kPosition, seconds, offset, wavy(height, waves));
}

Step scaleTo(double seconds, double factor) {
    return scaleTo(seconds, factor, factor);
}

Step scaleTo(double seconds, double factorX, double factorY) {
    return toward(kScale, seconds, {factorX, factorY}, straight);
}

Step scaleBy(double seconds, double factor) {
    return scaleBy(seconds, factor, factor);
}

Step scaleBy(double seconds, double factorX, double factorY) {
    const auto begin = [=](Node&) {
        return [=, applied = Vec2{1, 1}](Node& node, double progress) mutable {
            // The last factor is divided out below, so a scale that has reached 0 cannot be
            // carried further.
            if (applied.x == 0 || applied.y == 0) return;
            const Vec2 due = lerp({1, 1}, {factorX, factorY}, progress);
            // Swaps the factor applied so far for the one now due. Towards 3, progress 0.5
            // multiplies by 2 and progress 1 by 3 / 2, which makes 3 in all.
            node.scale(node.scaleX() * due.x / applied.x, node.scaleY() * due.y / applied.y);
            applied = due;
        };
    };
    return timed(seconds, begin, [=] { return scaleBy(seconds, 1 / factorX, 1 / factorY); });
}

Step rotateTo(double seconds, double angle) {
    return toward(kRotation, seconds, {angle, 0}, shorterWay);
}

Step rotateBy(double seconds, double angle) {
    // Unlike `rotateTo`, this keeps whole turns: 720 goes round twice.
    return along(kRotation, seconds, {angle, 0}, straight);
}

Step skewTo(double seconds, double angleX, double angleY) {
    return toward(kSkew, seconds, {angleX, angleY}, straight);
}

Step skewBy(double seconds, double angleX, double angleY) {
    return along(kSkew, seconds, {angleX, angleY}, straight);
}

Step fadeIn(double seconds) {
    // Starts from the present opacity, so a node already at 255 shows no change.
    return fadeTo(seconds, 255);
}

Step fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Step fadeTo(double seconds, double opacity) {
    return toward(kOpacity, seconds, {opacity, 0}, straight);
}

Step image(const std::string& prefix, int count, double secondsPerFrame) {
    return imageRange(prefix, 1, count, secondsPerFrame);
}

Step imageRange(const std::string& prefix, int first, int last, double secondsPerFrame) {
    const int stride = first <= last ? 1 : -1;
    std::vector<std::string> paths;
    // Stops one stride beyond `last`, so both ends are included in either direction: 3 to 1 gives
    // 3, 2, 1.
    for (int number = first; number != last + stride; number += stride) {
        paths.push_back(prefix + std::to_string(number) + ".png");
    }
    return fileNames(std::move(paths), secondsPerFrame);
}

Step fileNames(std::vector<std::string> paths, double secondsPerFrame) {
    // Without frames the upper bound of the clamp below would be -1, under its lower bound.
    if (paths.empty()) return delay(0);
    const auto frames = std::make_shared<const std::vector<std::string>>(std::move(paths));
    const auto count = static_cast<double>(frames->size());
    const auto begin = [=](Node& node) {
        // Throws `std::bad_cast` as the step begins if the node is not a sprite. `shown` starts at
        // an index that no frame has, so the first update displays its frame whichever it is.
        return [=, sprite = &dynamic_cast<Sprite&>(node), shown = frames->size()](Node&, double progress) mutable {
            // Progress 1 of 4 frames gives 4, which the clamp brings back to 3, the last index.
            const auto due = static_cast<std::size_t>(std::clamp(progress * count + kInstant, 0.0, count - 1));
            if (due != std::exchange(shown, due)) sprite->display((*frames)[due]);
        };
    };
    return timed(count * secondsPerFrame, begin, [=] {
        return fileNames({frames->rbegin(), frames->rend()}, secondsPerFrame);
    });
}

Step tween(double seconds, std::function<void(double progress)> apply) {
    // No reverse is given, since `apply` is known only as a function of progress.
    return timed(seconds,
                 [apply = std::move(apply)](Node&) { return [=](Node&, double progress) { apply(progress); }; });
}

} // namespace engine::steps
