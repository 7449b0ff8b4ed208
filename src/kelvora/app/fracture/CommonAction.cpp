/*
 * Builds short motions and effects for a node out of action steps; entrances and exits share
 * helpers for touches and for the point beyond the screen's edge. Squashes, drifts and wobbles
 * keep flags in a `Marks` attachment on the node, so a call made while the same motion runs is
 * dropped. The closing step of such a motion clears its flag and lets the next one start. The
 * snake and the flash are pictures added to the given node, and they remove themselves when done.
 */
#include "kelvora/app/fracture/CommonAction.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/RD.hpp"
#include "duredirodoz/V.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "kelvora/com/play/Motions.hpp"

namespace kelvora::fracture::FractureCommonAct {

using namespace duredirodoz;

namespace {

constexpr double kMoveSeconds = 0.4;
constexpr double kSwayDip = 0.05;
constexpr double kSwayAngle = 2;
constexpr double kDriftSeconds = 1.5;
constexpr std::pair<int, int> kDriftRanges[] = {{-20, -5}, {5, 20}, {0, 10}, {-20, 0}};

constexpr double kFlashZ = 99999;
constexpr double kSnakeZ = 10000;
constexpr double kSnakeY = 318;
constexpr Vec2 kTonguePos{109, -17};
constexpr const char* kTongueFrames = "common/snake/tongue/1000";

struct Bite {
    /// On the core of the screen.
    Vec2 pos;
    double besidePlayer;
    double scale;
};
constexpr Bite kBites[] = {{{237, 358}, -100, 0.8}, {{745, 322}, 0, 1.5}, {{581, 84}, 200, 0.5}};

/// What runs on a node. Each flag is cleared when its motion comes to its end, not when the node's actions are
/// stopped.
struct Marks {
    /// A squash runs.
    bool isfirst = false;
    /// A drift runs.
    bool _isPlay = false;
    Action flutter;
    Action _breathAct;
    bool _isBreath = false;
};

/// `stretch` is what the first step adds to the scales, and `echo` what the later ones add.
void squash(Node& node, double secondsEach, Vec2 stretch, Vec2 echo) {
    // `feedback` and `feedback2` share this flag, so either one is dropped while the other runs.
    bool& running = node.attachment<Marks>().isfirst;
    if (running) return;
    running = true;
    // Scales of 1.2 and 0.8 both end as 1. From 1, `feedback` at strength 1 goes to 1.15 by 0.9,
    // then 1.1 by 0.95, 1, 1.1 by 0.95 and 1 again, in 0.5 s; `feedback2` takes 0.1 s for its five
    // steps.
    const double base = (node.scaleX() + node.scaleY()) / 2;
    const auto by = [&](Vec2 change) { return A::scaleTo(secondsEach, base + change.x, base + change.y); };
    node.line({by(stretch), by(echo), by({}), by(echo), by({}),
               A::fn([&node] { node.attachment<Marks>().isfirst = false; })});
}

Step arrival(Node& node, Vec2 pos, Callback callback) {
    // Touches are bound before the callback runs, so a callback that unbinds them has the last
    // word.
    return A::line({A::moveTo(kMoveSeconds, pos), A::fn([&node] { node.bindTouch(); }), A::fn(std::move(callback))});
}

void depart(Node& node, double seconds, Vec2 target, Callback callback) {
    node.unbindTouch().line({A::moveTo(seconds, target), A::fn(std::move(callback))});
}

// The point lies a whole node width or height past the edge, and the other coordinate is kept. The
// edges are taken as 0, `V.w` and `V.h`, so the parent's space has to match the screen's.
Vec2 offScreen(const Node& node, From side) {
    switch (side) {
    case From::Top: return {node.px(), V.h + node.ch()};
    case From::Bottom: return {node.px(), -node.ch()};
    case From::Left: return {-node.cw(), node.py()};
    case From::Right: return {V.w + node.cw(), node.py()};
    }
    return node.point();
}

void loadTongue(Node& snake) {
    Node& tongue = D::img(D::numbered(kTongueFrames, 1)).to(snake, -1).p(kTonguePos).opacity(0);
    // The flicker is given no count, so the fade-out runs in a line of its own beside it instead
    // of waiting behind it.
    const Step flicker = A::cycle({A::imageRange(kTongueFrames, 2, 4, 0.08), A::imageRange(kTongueFrames, 3, 3, 0.08)});
    tongue.line({A::fadeIn(0.1), flicker});
    tongue.line({A::delay(0.1 + 0.8), A::fadeOut(0.25)});
}

void loadBites(Node& node, std::optional<double> playerX) {
    for (int number = 1; const Bite& bite : kBites) {
        // Only x follows the player: at x 600 the marks land at 500, 600 and 800, while their
        // heights still come from the table.
        const double x = playerX ? *playerX + bite.besidePlayer : bite.pos.x + X_OFFSET;
        Node& mark = D::img("common/snake/bite.png").to(node, kSnakeZ).p(x, bite.pos.y + Y_OFFSET);
        mark.scale(0.5).opacity(0);
        // The marks start 0.05, 0.1 and 0.15 s after the call and last 0.4 s each, so the final
        // one is gone after 0.55 s.
        mark.line({A::delay(0.05 * number++), A::union_({A::scaleTo(0.1, bite.scale), A::fadeIn(0.1)}), A::delay(0.1),
                   A::fadeOut(0.2), A::remove()});
    }
}

} // namespace

void breathing(Node& node, double size, double angle) {
    // The first argument is 1.0, 1.1 or 1.2 at random, so that nodes swaying together need not
    // keep the same pace. Dividing by 10.0 keeps the fraction.
    node.one(motions::sway(RD::number(10, 12) / 10.0, size, angle, kSwayDip, kSwayAngle));
}

void feedback(Node& node, double strength) {
    squash(node, 0.1, Vec2{0.15, -0.1} * strength, Vec2{0.1, -0.05} * strength);
}

void feedback2(Node& node, double strength) {
    squash(node, 0.02, Vec2{-0.15, 0.1} * strength, Vec2{-0.1, 0.05} * strength);
}

void enter(Node& node, Vec2 pos, Callback callback) {
    node.unbindTouch().one(arrival(node, pos, std::move(callback)));
}

void enterFrom(Node& node, From way, double delay, Callback callback) {
    // Read before the node is moved, because its present place is where it has to come back to.
    const Vec2 pos = node.point();
    node.p(offScreen(node, way)).unbindTouch();
    node.line({A::delay(delay), A::show(), arrival(node, pos, std::move(callback))});
}

void enterOffset(Node& node, double offstX, double offstY, double delay, Callback callback) {
    const Vec2 offset{offstX, offstY};
    // The jump happens at once and `delay` holds back only the return, which undoes the same
    // offset.
    node.p(node.point() + offset);
    node.line({A::delay(delay), A::moveBy(kMoveSeconds, -offset), A::fn(std::move(callback))});
}

void quit(Node& node, QuitWay way, Callback callback) {
    const Vec2 target = offScreen(node, way == QuitWay::Left ? From::Left : From::Right);
    // Half a screen width takes 0.4 s. On a screen 1000 wide, a node 100 wide leaving from the
    // middle travels 600 and needs 0.48 s. The distance is negative to the left, hence `std::abs`.
    depart(node, std::abs(kMoveSeconds * (target.x - node.px()) / V.w_2), target, std::move(callback));
}

void leave(Node& node, LeaveWay way, Callback callback) {
    const From sideways = way == LeaveWay::Left ? From::Left : From::Right;
    depart(node, kMoveSeconds, offScreen(node, way == LeaveWay::Bottom ? From::Bottom : sideways), std::move(callback));
}

void balloonFlutter(Node& node) {
    Marks& marks = node.attachment<Marks>();
    if (marks._isPlay) return;
    marks._isPlay = true;
    marks.flutter.stop();
    // The draw runs from 1 to the number of ranges, so 1 is taken off for the index.
    const auto [low, high] = kDriftRanges[RD::number(1, std::size(kDriftRanges)) - 1];
    const int offset = RD::number(low, high);
    // The three moves add up to zero, so the drift doesn't wander off: an offset of 10 goes by
    // (10, 10), (-20, 0) and (10, -10). Two of the ranges include 0, which leaves the node still
    // for that round of 4.5 s.
    marks.flutter = node.line({A::moveBy(kDriftSeconds, {offset, offset}), A::moveBy(kDriftSeconds, {-2 * offset, 0}),
                               A::moveBy(kDriftSeconds, {offset, -offset}), A::fn([&node] {
                                   Marks& ended = node.attachment<Marks>();
                                   // Cleared before the next round is asked for, which would
                                   // otherwise return at its first check. The handle is emptied
                                   // too, so that the new round does not stop the line that is
                                   // still running this step.
                                   ended._isPlay = false;
                                   ended.flutter = {};
                                   balloonFlutter(node);
                               })});
}

void shakeScreen(Node& node, double strenth, int num) {
    Steps jolts;
    // The jolts add up to zero, so each round of five ends where it began.
    for (const double x : {2, -4, 3, -3, 2}) jolts.push_back(A::moveBy(A::kFrame, {x * strenth, 0}));
    node.cycle(std::move(jolts), num);
}

void lightFlash(Node& node) {
    Node& flash = D::img("common/mantis3.png").to(node, kFlashZ).p(V.centre()).opacity(0);
    flash.scale(V.w / flash.cw(), V.h / flash.ch());
    Steps steps;
    for (const double opacity : {255, 180, 255, 80, 255, 0}) steps.push_back(A::fadeTo(0.25, opacity));
    steps.push_back(A::remove());
    flash.line(std::move(steps));
}

void loadEffect(Node& node, const Node* player) {
    const Vec2 pos = player ? player->point() : Vec2{V.w_2, kSnakeY};
    // The place is passed on as a number, so the bites don't need the player to exist by the time
    // they start. Without a player they fall back on the x values of the table.
    const auto playerX = player ? std::optional(pos.x) : std::nullopt;
    Node& snake = D::img("common/snake/head.png").to(node, kSnakeZ).p(pos).opacity(0);
    loadTongue(snake);
    snake.line({A::union_({A::fadeIn(0.1), A::scaleTo(0.1, 1.5)}),
                A::fn([&node, playerX] { loadBites(node, playerX); }), A::scaleTo(0.2, 1.3), A::delay(0.5),
                A::fadeOut(0.25), A::remove()});
}

void deleteParticle(const Ref<ParticleSystem>& particle) {
    if (!particle) return;
    // Stopping ends the emission, and the short delay leaves the last particles a moment before
    // the node goes.
    particle->stopSystem();
    particle->line({A::delay(0.2), A::remove()});
}

void cottonBreath(Node& obj) {
    Marks& marks = obj.attachment<Marks>();
    if (marks._isBreath) return;
    marks._isBreath = true;
    marks._breathAct = obj.line({A::skewTo(0.5, 3, 3), A::skewTo(0.5, -6, -3), A::skewTo(0.25, 0, 0),
                                 A::fn([&obj] { obj.attachment<Marks>()._isBreath = false; })});
}

void stopBreath(Node& obj) {
    Marks& marks = obj.attachment<Marks>();
    if (!marks._isBreath) return;
    marks._breathAct.stop();
    marks._breathAct = {};
    // The stopped line does not reach the step that clears this flag, so it is cleared here;
    // otherwise `cottonBreath` would refuse to start again.
    marks._isBreath = false;
    feedback(obj);
    // The wobble can be cut off at any slant, so the skew is brought back to zero.
    obj.one(A::skewTo(0.05, 0, 0));
}

} // namespace kelvora::fracture::FractureCommonAct
