/*
 * Keeps the position, volume and fade of a sound by adding up game time, and pushes the result to
 * the channel without reading anything back. `advance` only moves the state; `Audio` then calls
 * `takeDueCallback` until it is empty, and drops the voice once it is finished.
 */
#include "engine/audio/Voice.hpp"

#include <utility>

namespace engine {
namespace {

/// Sums of fixed steps fall a hair short of the round times that they should reach.
constexpr double kTimeTolerance = 1e-9;
/// The mixer glides to a new gain within one of its blocks; cutting a channel off before that would click.
constexpr double kStopFadeTime = 0.06;

} // namespace

Voice::Voice(const Wave& wave, bool loop, Vec2 listener, Channel channel)
    : _channel(std::move(channel)), _wave(&wave), _duration(wave.duration()), _loop(loop), _playing(true),
      _listener(listener) {}

void Voice::rechannel(Channel channel) {
    _channel = std::move(channel);
    _channel.seek(_position);
    applyGain();
}

void Voice::advance(double seconds) {
    // Counted down first, so a sound that ends in this step keeps its whole stop fade.
    _stopFade -= seconds;
    if (_playing) {
        _position += seconds;
        if (_loop) {
            _position = std::fmod(_position, _duration);
        } else if (_position >= _duration - kTimeTolerance) {
            silence();
        }
    }
    if (_fade) {
        _fade->elapsed += seconds;
        _volume = fadeIsOver() ? _fade->to : std::lerp(_fade->from, _fade->to, _fade->elapsed / _fade->seconds);
        applyGain();
    }
}

Sound::Callback Voice::takeDueCallback() {
    if (fadeIsOver()) {
        // The fade is taken out before its callback runs, so the callback may start another.
        Fade fade = *std::exchange(_fade, std::nullopt);
        if (fade.endsSound) stop();
        if (fade.done) return std::move(fade.done);
    }
    return _playing ? nullptr : std::exchange(_onEnd, nullptr);
}

void Voice::stop() {
    silence();
    _fade.reset();
    _onEnd = nullptr;
}

void Voice::setVolume(double volume) {
    _fade.reset();
    _volume = std::clamp(volume, 0.0, 1.0);
    applyGain();
}

void Voice::fade(Fade fade) {
    // The volume jumps at once, but the fade is still stored, so that its callback and ending come
    // with the next advance.
    if (fade.seconds <= 0) setVolume(fade.to);
    fade.from = _volume;
    fade.to = std::clamp(fade.to, 0.0, 1.0);
    _fade = std::move(fade);
}

void Voice::seek(double seconds) {
    if (!_playing) return;
    _position = std::max(0.0, _loop ? std::fmod(seconds, _duration) : seconds);
    if (_position < _duration) {
        _channel.seek(_position);
    } else {
        // The end callback stays, and runs at the next advance.
        silence();
    }
}

void Voice::setArea(const SoundArea& area) {
    _area = area;
    applyGain();
}

void Voice::leaveArea() {
    // `_areaGain` keeps its last value, so the loudness does not jump.
    _area.reset();
}

void Voice::setListener(Vec2 listener) {
    _listener = listener;
    if (_area) applyGain();
}

bool Voice::fadeIsOver() const {
    return _fade && _fade->elapsed >= _fade->seconds - kTimeTolerance;
}

void Voice::silence() {
    // Stopping again does not prolong the stop fade.
    if (std::exchange(_playing, false)) _stopFade = kStopFadeTime;
    applyGain();
}

void Voice::applyGain() {
    if (_area) _areaGain = _area->gainAt(_listener);
    _channel.setGain(_playing ? _volume * _areaGain : 0);
}

} // namespace engine
