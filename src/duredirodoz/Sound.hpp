#pragma once

#include "engine/audio/Sound.hpp"

#include <string>

namespace duredirodoz {

using engine::OwnedSound;
using engine::Sound;

namespace soundEffect {

/// Plays the effect with this id, such as "sfx29801001".
Sound playEffect(const std::string& id, bool loop = false);
/// In seconds; `fallback` for a sound that does not exist.
double soundDuration(const std::string& id, double fallback = 0);

} // namespace soundEffect

namespace soundVoice {

/// Plays the voice line with this id, such as "v278177".
Sound playEffect(const std::string& id);

} // namespace soundVoice

/// Music, and what can be done with a sound that plays. A callback waits on the sound and not on a node: let it
/// capture a node's handle, or `this` only when the node keeps the sound in an `OwnedSound`.
namespace sound {

/// The mini-games' tune. Like the hospital's, it loops, takes the other's place, and plays on when already on.
Sound playMusicBackground01003();
Sound playMusicHospital();
/// The tune that is on.
Sound _handle();
/// The volume of the tune that is on; the next one starts at full volume again.
void setMusicVolume(double volume);

void stopSound(Sound handle);
/// Stops every effect and voice line, and drops their callbacks. The music plays on.
void stopAllSounds();
void setVolume(Sound handle, double volume);

enum FadeCurve { fadeLinear };

/// The sound plays on at the new volume, even at 0.
void voiceFadeTo(Sound handle, double volume, double seconds, Sound::Callback done = {});
/// From silence up to the volume that the sound has now.
void voiceFadeIn(Sound handle, double seconds);
/// Down to silence, where the sound ends. `done` runs after `seconds` even if the sound ran out before.
void voiceFadeOut(Sound handle, double seconds, FadeCurve curve = fadeLinear, Sound::Callback done = {});

/// Makes an area sound: at full volume within `inner` of the listener, silent beyond `outer`.
void setSoundArea(Sound handle, engine::Vec2 position, double inner, double outer);
/// Takes the sound out of the area sounds; it plays on as loud as it is.
void stopSoundArea(Sound handle);
/// Moves the listener.
void setSoundAreaCenter(engine::Vec2 position);

/// What runs when a sound has played to its end.
struct VoiceCallbackTable {
    void set(Sound handle, Sound::Callback ended) const { handle.onEnd(std::move(ended)); }
    void erase(Sound handle) const { handle.onEnd({}); }
};
inline constexpr VoiceCallbackTable voiceCallbackTable;

} // namespace sound
} // namespace duredirodoz
