#pragma once

#include "engine/audio/Sound.hpp"
#include "engine/audio/Speaker.hpp"

#include <optional>

namespace engine {

struct Fade {
    double to = 0;
    double seconds = 0;
    bool endsSound = false;
    Sound::Callback done;
    double from = 0;
    double elapsed = 0;
};

/// One playing of a sound, in game time. Its channel, which may be empty, only follows it.
class Voice {
public:
    /// A voice whose sound has already ended.
    Voice() = default;
    /// The wave must outlive the voice.
    Voice(const Wave& wave, bool loop, Vec2 listener, Channel channel);

    bool playing() const { return _playing; }
    /// Nothing sounds and nothing waits any more.
    bool finished() const { return !_playing && !_fade && !_onEnd && _stopFade <= 0; }
    double volume() const { return _volume; }
    double position() const { return _position; }
    const Wave* wave() const { return _wave; }
    bool loops() const { return _loop; }

    void advance(double seconds);
    /// Hands out each callback whose time has come, once.
    Sound::Callback takeDueCallback();

    void stop();
    void setVolume(double volume);
    void fade(Fade fade);
    void seek(double seconds);
    void setArea(const SoundArea& area);
    void leaveArea();
    void setListener(Vec2 listener);
    void onEnd(Sound::Callback ended) { _onEnd = std::move(ended); }
    /// Sounds on another channel from where it has got to, as loud as it was: the device has changed.
    void rechannel(Channel channel);

private:
    bool fadeIsOver() const;
    void silence();
    void applyGain();

    Channel _channel;
    const Wave* _wave = nullptr;
    double _duration = 0;
    bool _loop = false;
    bool _playing = false;
    double _position = 0;
    double _volume = 1;
    double _areaGain = 1;
    /// The time for which a silenced channel is still kept.
    double _stopFade = 0;
    Vec2 _listener;
    std::optional<SoundArea> _area;
    std::optional<Fade> _fade;
    Sound::Callback _onEnd;
};

} // namespace engine
