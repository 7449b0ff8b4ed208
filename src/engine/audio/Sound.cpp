/*
 * Turns each call on a handle into a call on its voice, looked up afresh through `Audio` because
 * the handle holds only a serial number. A lookup that finds nothing makes the call do nothing or
 * return 0. Fades go through `Audio::fade` instead, which can make a silent voice to time the
 * callback.
 */
#include "engine/audio/Sound.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/audio/Voice.hpp"

#include <utility>

namespace engine {

double SoundArea::gainAt(Vec2 listener) const {
    const double distance = (position - listener).length();
    if (distance <= inner) return 1;
    if (distance >= outer) return 0;
    // With `inner` 100 and `outer` 300, a distance of 150 gives 150 / 200, or 0.75. Equal radii
    // never get here, so nothing is divided by 0.
    return (outer - distance) / (outer - inner);
}

bool Sound::playing() const {
    const Voice* voice = Audio::voiceOf(*this);
    return voice && voice->playing();
}

void Sound::stop() const {
    if (Voice* voice = Audio::voiceOf(*this)) voice->stop();
}

double Sound::volume() const {
    return playing() ? Audio::voiceOf(*this)->volume() : 0;
}

void Sound::setVolume(double volume) const {
    if (Voice* voice = Audio::voiceOf(*this)) voice->setVolume(volume);
}

void Sound::fadeTo(double volume, double seconds, Callback done) const {
    Audio::fade(*this, {.to = volume, .seconds = seconds, .done = std::move(done)});
}

void Sound::fadeOut(double seconds, Callback done) const {
    Audio::fade(*this, {.to = 0, .seconds = seconds, .endsSound = true, .done = std::move(done)});
}

double Sound::position() const {
    return playing() ? Audio::voiceOf(*this)->position() : 0;
}

void Sound::seek(double seconds) const {
    if (Voice* voice = Audio::voiceOf(*this)) voice->seek(seconds);
}

void Sound::setArea(const SoundArea& area) const {
    if (Voice* voice = Audio::voiceOf(*this)) voice->setArea(area);
}

void Sound::leaveArea() const {
    if (Voice* voice = Audio::voiceOf(*this)) voice->leaveArea();
}

void Sound::onEnd(Callback ended) const {
    // An ended voice may linger, and would run a callback set now at the next advance.
    if (playing()) Audio::voiceOf(*this)->onEnd(std::move(ended));
}

OwnedSound& OwnedSound::operator=(OwnedSound&& other) noexcept {
    const Sound next = other.release();
    // Two handles to the same sound must not stop it when one is moved into the other.
    if (next != *this) stop();
    Sound::operator=(next);
    return *this;
}

Sound OwnedSound::release() {
    return std::exchange(static_cast<Sound&>(*this), {});
}

} // namespace engine
