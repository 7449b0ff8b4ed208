#pragma once

#include "engine/base/Geometry.hpp"

#include <cstdint>
#include <functional>

namespace engine {

/// Where an area sound stands. It is at full volume while the listener is within `inner`, silent beyond `outer`,
/// and falls in a straight line between the two.
struct SoundArea {
    Vec2 position;
    double inner = 0;
    double outer = 0;

    double gainAt(Vec2 listener) const;
};

/// A handle to one playing of a sound. It may be copied, dropped and kept freely: on a handle that is empty, or
/// whose sound has ended, every operation is harmless.
class Sound {
public:
    using Callback = std::function<void()>;

    Sound() = default;
    bool operator==(const Sound&) const = default;

    /// Whether the handle is held, that is, came from a `play`. It stays so after the sound has ended.
    explicit operator bool() const { return _serial != 0; }
    bool playing() const;

    /// Ends the sound, and drops the callbacks that wait on it.
    void stop() const;

    /// From 0 to 1; 0 once the sound has ended.
    double volume() const;
    /// Takes the place of a running fade.
    void setVolume(double volume) const;
    /// Moves the volume in a straight line; the sound plays on, even at 0. `done` runs after `seconds` also when the
    /// sound runs out before that, but not when it is stopped or another fade takes this one's place.
    void fadeTo(double volume, double seconds, Callback done = {}) const;
    /// Like `fadeTo` 0, but the sound ends with the fade.
    void fadeOut(double seconds, Callback done = {}) const;

    /// Seconds from the start of the sound.
    double position() const;
    void seek(double seconds) const;

    void setArea(const SoundArea& area) const;
    /// Makes an area sound an ordinary one again, as loud as it is heard now.
    void leaveArea() const;

    /// `ended` runs when the sound runs out by itself. An empty callback drops the earlier one.
    void onEnd(Callback ended) const;

private:
    friend class Audio;
    explicit Sound(std::uint64_t serial) : _serial(serial) {}

    std::uint64_t _serial = 0;
};

/// A handle that stops its sound when it is destroyed or given another: the field for a loop that must not outlive
/// the thing that makes it. `_hum = {}` stops it; `_hum.release().fadeOut(0.2)` lets it die away on its own.
class OwnedSound : public Sound {
public:
    OwnedSound() = default;
    OwnedSound(Sound sound) : Sound(sound) {}
    OwnedSound(OwnedSound&& other) noexcept : Sound(other.release()) {}
    OwnedSound& operator=(OwnedSound&& other) noexcept;
    ~OwnedSound() { stop(); }

    /// Forgets the sound without stopping it.
    Sound release();
};

} // namespace engine
