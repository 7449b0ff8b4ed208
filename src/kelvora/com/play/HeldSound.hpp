#pragma once

#include "engine/audio/Sound.hpp"

#include <string>

namespace kelvora {

/// The sound of a tool at work, never twice at once, ending with its owner. A looping one runs round and round for as
/// long as the tool is held, and its recipe is a seamless loop; one that plays once must outlast any hold.
class HeldSound {
public:
    enum class Play { Looping, Once };

    explicit HeldSound(std::string id, Play play = Play::Looping);
    HeldSound(const HeldSound&) = delete;
    HeldSound& operator=(const HeldSound&) = delete;

    /// Nothing while the sound is held.
    void start();
    /// Lets go at once: the sound dies away by itself, and `start` may begin a new one meanwhile.
    void stop(double fadeSeconds = 0.2);
    /// Lets go only when the sound has died away, so that `start` is silent until then.
    void windDown(double fadeSeconds);

    bool isHeld() const { return static_cast<bool>(_sound); }
    bool isPlaying() const { return _sound.playing(); }

private:
    std::string _id;
    Play _play;
    engine::OwnedSound _sound;
    bool _fadeOut = false;
};

} // namespace kelvora
