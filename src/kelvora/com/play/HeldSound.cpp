/*
 * Keeps one sound handle, whose presence blocks `start`: `stop` gives it up at once, `windDown`
 * only when the fade is over.
 */
#include "kelvora/com/play/HeldSound.hpp"

#include "duredirodoz/Sound.hpp"

namespace kelvora {

using namespace duredirodoz;

HeldSound::HeldSound(std::string id, Play play) : _id(std::move(id)), _play(play) {}

void HeldSound::start() {
    if (_sound) return;
    _fadeOut = false;
    _sound = soundEffect::playEffect(_id, _play == Play::Looping);
}

void HeldSound::stop(double fadeSeconds) {
    sound::voiceFadeOut(_sound.release(), fadeSeconds);
}

void HeldSound::windDown(double fadeSeconds) {
    // A second call leaves the running fade as it is.
    if (!_sound || _fadeOut) return;
    _fadeOut = true;
    sound::voiceFadeOut(_sound, fadeSeconds, sound::fadeLinear, [this] { _sound.release(); });
}

} // namespace kelvora
