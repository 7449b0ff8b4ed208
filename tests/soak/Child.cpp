/*
 * Drives a running game with random gestures, one simulation step at a time. A step first notes
 * where the child is, moves the fingers that are down, and may then start another gesture or try
 * to leave; the game itself advances last. An arrival at a floor or scene sets a time to leave and
 * a way out, and once that time has passed the child grows restless. What happens is gathered in
 * the Findings that the caller owns.
 */
#include "soak/Child.hpp"

#include "duredirodoz/V.hpp"
#include "engine/scene/Director.hpp"
#include "host/life/Picking.hpp"
#include "host/popup/BasePopup.hpp"
#include "kelvora/app/hospital/node/building/S_elevator.hpp"
#include "kelvora/app/hospital/node/entrances/S_baseSecondaryEntrance.hpp"
#include "kelvora/app/hospital/node/phone/Phone.hpp"
#include "kelvora/com/BadgeContor.hpp"
#include "kelvora/com/BaseSecondLayer.hpp"
#include "players/Player.hpp"
#include "soak/Survey.hpp"

namespace soak {

using namespace kelvora::hospital;

namespace {

/// Chances in one step.
constexpr double kNewGesture = 0.12;
constexpr double kNewMood = 0.003;
constexpr double kBackKey = 0.001;

/// The corners of the back control and of the phone.
constexpr double kCorner = 130;
/// A way out that has not worked for this long is given up for another.
constexpr double kExitSeconds = 30;
/// From the return to the hospital: the curtain opens, then the badge lands in its counter.
constexpr double kSecondsToAward = 3;

bool isInCorner(Vec2 point) {
    return point.y > V.h - kCorner && (point.x < kCorner || point.x > V.w - kCorner);
}

// Takes the list by value and filters it; a node that is partly in view stays.
template <class T>
std::vector<T*> inView(std::vector<T*> nodes) {
    std::erase_if(nodes, [](const T* node) { return !node->isShown() || !node->worldBox().overlaps(V.box()); });
    return nodes;
}

std::vector<LifeNode*> inView(NodeKind kind) {
    return LifeTool::getNodesByRect(V.box(), {kind});
}

} // namespace

Child::Child(support::Session& game, std::uint64_t seed, Findings& findings, double patience)
    : _game(game), _random(seed), _findings(findings), _patience(patience) {}

// A step can take longer than one tick, as when a mini-game is solved, so the play may run past
// its end.
void Child::play(double seconds) {
    for (const double end = _game.time() + seconds; _game.time() < end;) step();
}

void Child::step() {
    noticePlace();
    if (chance(kNewMood)) _mostFingers = chance(0.4) ? 1 : _random.integer(2, Fingers::kCount);
    _fingers.advance();

    const bool restless = _game.time() > _leaveAt;
    const bool fingerFree = _fingers.busy() < _mostFingers && chance(kNewGesture);
    if (!isInHospital()) {
        if (fingerFree) playOnScreen();
        if (restless) leaveMiniGame();
    } else if (chance(kBackKey)) {
        Director::get().pressBackKey();
    } else if (fingerFree && mainLayer()._popup) {
        playOnScreen();
    } else if (fingerFree) {
        restless&& chance(0.5) ? headForExit() : playOnFloor();
    }
    _game.step();
}

// Up to 20 presses of the back key, each with a second to act, close popups and mini-games;
// noticePlace then brings the place and the time to leave up to date, since no step ran meanwhile.
void Child::stop() {
    _fingers.liftAll();
    // A ride or a change of scene may be about to begin.
    _game.wait(1);
    for (int tries = 0; tries < 20 && !isAtRest(); ++tries) {
        _game.back();
        _game.wait(1);
    }
    if (!isAtRest()) throw std::runtime_error("the back key does not lead to a hospital that takes touches");
    noticePlace();
}

void Child::noticePlace() {
    const std::string place = isInHospital() ? "floor " + std::to_string(mainLayer()._nowIndex) : _game.sceneName();
    _findings.figures["minutes in " + place] += kStepSeconds / 60;
    if (place == _place) return;
    // A first visit's guide insists on the phone.
    const bool guided = _place.empty() && isInHospital() && !worldTakesTouches();
    _place = place;
    // A guided child leaves at once, as 0 is already past; otherwise a patience of 30 means up to
    // 30 seconds on a floor and up to 10 in a mini-game.
    _leaveAt = guided ? 0 : _game.time() + _random.real(0, isInHospital() ? _patience : _patience / 3);
    // Unguided, the lift comes up in 60 of 100 cases, the phone in 24 and the entrance in 16.
    _exit = guided ? Exit::Phone : chance(0.6) ? Exit::Lift : chance(0.6) ? Exit::Phone : Exit::Entrance;
    ++_findings.figures["changes of floor or scene"];
    if (_fingers.busy() > 0) ++_findings.figures["changes of floor or scene with fingers down"];
}

// What to do next

void Child::playOnFloor() {
    const int roll = _random.integer(1, 100);
    if (roll <= 55) {
        // With no such thing in view anyOf gives null and the step passes without a gesture.
        if (auto* thing = anyOf(inView(roll <= 20 ? NodeKind::RoleNode : NodeKind::DynamicNode))) carry(*thing);
    } else if (roll <= 78) {
        if (auto* prop = anyOf(inView(NodeKind::StaticNode))) tap(pointIn(prop->worldBox()));
    } else if (roll <= 85) {
        tap(_lastTap);
    } else if (roll <= 90) {
        if (auto* item = anyOf(inView(NodeKind::DynamicNode))) tap(pointIn(item->worldBox()));
    } else if (roll <= 97) {
        const LifeNode* prop = anyOf(inView(NodeKind::StaticNode));
        const auto pull = [this](Vec2 from) { return from + Vec2{_random.real(-120, 120), _random.real(-120, 120)}; };
        touch(pointIn(prop ? prop->worldBox() : V.box()), {{pull, _random.real(0, 0.6)}, {pull, 0.2}});
    } else {
        swipe(chance(0.5) ? 1 : -1);
    }
}

void Child::playOnScreen() {
    const std::vector<Node*> shown = inView(_game.nodes());
    std::vector<Node*> touchable = shown;
    std::erase_if(touchable, [](const Node* node) { return !node->isTouchBound(); });
    const auto somewhereOn = [this](const Node* node) { return pointIn(node ? node->worldBox() : V.box()); };

    const Vec2 start = somewhereOn(anyOf(touchable));
    // A touch on the back control or the phone would end the stay before its time.
    if (isInCorner(start) && _game.time() < _leaveAt) return;
    std::deque<Fingers::Leg> legs{Fingers::rest(_random.real(0, 0.2))};
    for (int count = _random.integer(0, 4); count > 0; --count) {
        legs.push_back({[goal = somewhereOn(anyOf(shown))](Vec2) { return goal; }, _random.real(0, 0.7)});
        if (chance(0.3)) legs.push_back(Fingers::rest(_random.real(0, 2)));
    }
    _fingers.begin(start, std::move(legs));
}

void Child::headForExit() {
    if (_game.time() > _leaveAt + kExitSeconds && chance(0.05)) _exit = chance(0.5) ? Exit::Lift : Exit::Phone;
    const Node* exit = nullptr;
    if (_exit == Exit::Phone) exit = _game.find<Phone>();
    if (_exit == Exit::Entrance) {
        for (const auto* entrance : inView(_game.findAll<S_baseSecondaryEntrance>())) {
            if (entrance->_isEntrance) exit = entrance;
        }
    }
    // The lift also stands in when the phone or an entrance is not found.
    if (!exit) exit = mainLayer()._elevator.get();

    const Rect box = exit->worldBox();
    // An exit beyond the left edge needs a swipe to the right, which pulls it into view.
    if (!V.box().contains(box.centre())) return swipe(box.x < 0 ? 1 : -1);
    // Goes round touch, which would refuse the corners and nearly always the props that lead away.
    _fingers.begin(pointIn(box), {Fingers::rest(0.05)});
}

void Child::leaveMiniGame() {
    // Puts off the next attempt by a second, so the back key is not pressed at every step.
    _leaveAt = _game.time() + 1;
    if (chance(0.5)) return Director::get().pressBackKey();

    _fingers.liftAll();
    _game.wait(0.5);
    // The half second may have brought the hospital back or begun the ending, and then there is
    // nothing left to solve.
    if (isInHospital() || _game.find<kelvora::BaseSecondLayer>()->isEnding()) return;
    const int badges = kelvora::BadgeContor::get().BADGE_AMOUNT();
    const double began = _game.time();
    try {
        players::solve(_game);
        ++_findings.figures["mini-games won"];
        const auto awarded = [&] { return kelvora::BadgeContor::get().BADGE_AMOUNT() == badges + 1; };
        if (!_game.waitUpTo(kSecondsToAward, awarded)) _findings.note("no badge for " + _place);
    } catch (const std::runtime_error& stuck) {
        _findings.note(_place + " cannot be won after random play", stuck.what());
        _game.liftFingers();
    }
    // noticePlace did not run while the player was at work, so that time is added here.
    _findings.figures["minutes in " + _place] += (_game.time() - began) / 60;
}

// Gestures

void Child::tap(Vec2 point) {
    _lastTap = point;
    touch(point, {Fingers::rest(chance(0.9) ? _random.real(0, 0.15) : _random.real(0, 3))});
}

void Child::carry(const LifeNode& thing) {
    std::deque<Fingers::Leg> legs{{[this](Vec2) { return pointIn(V.box()); }, _random.real(0, 0.3)}};
    if (chance(0.08)) {
        legs.push_back({[x = chance(0.5) ? 0 : V.w](Vec2 from) { return Vec2{x, from.y}; }, 0.2});
        legs.push_back(Fingers::rest(_random.real(0, 3)));
    }
    if (chance(0.85)) {
        // The thing may be gone by the time this leg begins, so it is held by a Ref and the drop
        // point is worked out late.
        legs.push_back({[this, held = Ref(thing)](Vec2 from) { return dropPoint(held, from); }, _random.real(0, 0.4)});
    }
    touch(pointIn(thing.worldBox().scaled(0.7, 0.7)), std::move(legs));
}

void Child::swipe(double direction) {
    const Vec2 start{V.w_2 - direction * _random.real(0, 300), _random.real(0, V.h)};
    touch(start, {{[direction](Vec2 from) { return from + Vec2{direction * 400, 0}; }, _random.real(0.1, 0.5)}});
}

void Child::touch(Vec2 point, std::deque<Fingers::Leg> legs) {
    if (isInCorner(point)) return;
    // Looks through static props until the first node of another kind; a prop that leads away
    // stops the gesture 98 times in 100.
    for (const LifeNode* node : nodesUnderFinger(LifeTool::rootNode(), point)) {
        if (node->_myType != NodeKind::StaticNode) break;
        if (leadsAway(*node) && !chance(0.02)) return;
    }
    ++_findings.figures["gestures on floors"];
    _fingers.begin(point, std::move(legs));
}

Vec2 Child::dropPoint(const Ref<const LifeNode>& thing, Vec2 finger) {
    if (!thing || !isInHospital()) return finger;
    std::vector<LifeNode*> targets = chance(0.7) ? inView(NodeKind::StaticNode) : LifeTool::getNodesByRect(V.box());
    if (thing->_myType == NodeKind::RoleNode && chance(0.6)) {
        targets = LifeTool::getNodesByRect(V.box());
        std::erase_if(targets, [](const LifeNode* target) { return !target->_canPlaceRole; });
    }
    const LifeNode* target = anyOf(targets);
    // Keeps the gap between finger and foot: with the finger at 500, the thing's foot at 480 and a
    // target at 700, the finger goes to 720.
    return target ? finger + pointIn(target->getInteractiveBox()) - thing->worldBox().bottomCentre() : finger;
}

Vec2 Child::pointIn(const Rect& box) {
    const double x = _random.real(box.x, box.right());
    // A box may reach out of view, so a draw of -20 becomes 0.
    return {std::clamp(x, 0.0, V.w), std::clamp(_random.real(box.y, box.top()), 0.0, V.h)};
}

} // namespace soak
