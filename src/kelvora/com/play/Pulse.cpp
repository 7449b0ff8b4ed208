/*
 * Scales a node through a beat; `repeat` calls `play` once a round, and both keep their action so
 * that `stop` can end it.
 */
#include "kelvora/com/play/Pulse.hpp"

#include "duredirodoz/A.hpp"

namespace kelvora {

using namespace duredirodoz;

Pulse::Pulse(Node& node, Beat beat) : _node(node), _beat(std::move(beat)) {}

bool Pulse::play() {
    if (_playing || !_node) return false;
    _restScale = {_node->scaleX(), _node->scaleY()};
    Steps steps;
    for (const double factor : _beat.factors) {
        steps.push_back(A::scaleTo(_beat.secondsEach, _restScale.x * factor, _restScale.y * factor));
    }
    _playing = _node->line(std::move(steps));
    return true;
}

void Pulse::repeat(double waitSeconds) {
    if (_repeating || !_node) return;
    const double length = _beat.secondsEach * static_cast<double>(_beat.factors.size());
    // The closing delay covers the pulse itself: six beats of 0.1 s after a 3 s wait make a 3.6 s
    // round.
    _repeating = _node->cycle({A::delay(waitSeconds), A::fn([this] { play(); }), A::delay(length)});
}

void Pulse::stop() {
    // Between pulses `_restScale` may be out of date, so it is not applied then.
    if (_playing) _node->scale(_restScale.x, _restScale.y);
    _playing.stop();
    _repeating.stop();
}

} // namespace kelvora
