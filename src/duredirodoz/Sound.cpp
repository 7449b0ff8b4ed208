/*
 * Passes the game's sound calls on: Audio starts sounds and finds the tune, and the Sound handle
 * changes what already plays. It keeps no state of its own.
 */
#include "duredirodoz/Sound.hpp"

#include "engine/audio/Audio.hpp"

namespace duredirodoz {

using engine::Audio;

Sound soundEffect::playEffect(const std::string& id, bool loop) {
    return Audio::get().play(id, loop);
}

double soundEffect::soundDuration(const std::string& id, double fallback) {
    const double duration = Audio::get().duration(id);
    // A duration of 0 or less counts as unknown and gives the fallback.
    return duration > 0 ? duration : fallback;
}

// Uses the same Audio call as the effects, which is why stopAllSounds ends voice lines too.
Sound soundVoice::playEffect(const std::string& id) {
    return Audio::get().play(id);
}

namespace sound {

Sound playMusicBackground01003() {
    return Audio::get().playMusic("background01003");
}

Sound playMusicHospital() {
    return Audio::get().playMusic("hospital");
}

Sound _handle() {
    return Audio::get().music();
}

void setMusicVolume(double volume) {
    // The handle is asked for anew at each call, so the volume goes to the tune that is on at that
    // moment.
    _handle().setVolume(volume);
}

void stopSound(Sound handle) {
    handle.stop();
}

void stopAllSounds() {
    Audio::get().stopEffects();
}

void setVolume(Sound handle, double volume) {
    handle.setVolume(volume);
}

void voiceFadeTo(Sound handle, double volume, double seconds, Sound::Callback done) {
    handle.fadeTo(volume, seconds, std::move(done));
}

void voiceFadeIn(Sound handle, double seconds) {
    // Read before the sound is silenced, or the fade would aim at 0.
    const double volume = handle.volume();
    handle.setVolume(0);
    handle.fadeTo(volume, seconds);
}

void voiceFadeOut(Sound handle, double seconds, FadeCurve, Sound::Callback done) {
    handle.fadeOut(seconds, std::move(done));
}

void setSoundArea(Sound handle, engine::Vec2 position, double inner, double outer) {
    handle.setArea({position, inner, outer});
}

void stopSoundArea(Sound handle) {
    handle.leaveArea();
}

void setSoundAreaCenter(engine::Vec2 position) {
    Audio::get().setListener(position);
}

} // namespace sound
} // namespace duredirodoz
