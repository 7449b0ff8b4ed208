#pragma once

#include "engine/audio/Sound.hpp"
#include "engine/base/Installed.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Speaker;
class Voice;
struct Fade;
struct Wave;

enum class AudioOutput {
    Device,   ///< the sound card or server; silence while there is none
    None,     ///< silence
    Loopback, ///< nothing is heard but through `Audio::listen`
};

/// Plays the sounds "sounds/<id>.wav". Lengths, fades and ends follow the game's own time, given by `advance`, so
/// that the game runs the same with any output or none.
///
/// A device that goes away while the game runs is noticed, and another is looked for now and then, as it is when
/// there was none at the start. The sounds that were still playing, the music among them, come back where the game's
/// time has got them to.
class Audio : public Installed<Audio> {
public:
    static constexpr int kLoopbackRate = 44100;

    explicit Audio(AudioOutput output = AudioOutput::None);
    ~Audio();

    /// Lets time pass, and runs the callbacks of the fades and sounds that end in it. Also watches the device.
    void advance(double seconds);

    /// A missing sound is reported to `Files` and gives a handle whose sound has ended.
    Sound play(const std::string& id, bool loop = false);
    /// Loops a tune in place of the present one. A tune that is already on plays on, and returns to full volume.
    Sound playMusic(const std::string& id);
    Sound music() const { return _music; }

    /// In seconds; 0 for a missing sound.
    double duration(const std::string& id);

    /// Stops everything but the music and drops the waiting callbacks: for when a scene is left.
    void stopEffects();

    /// The point from which area sounds are heard.
    void setListener(Vec2 position);

    /// The next `seconds` of the loopback output, in mono; nothing with another output. Game time does not pass.
    std::vector<float> listen(double seconds);

    /// Hears the id of every effect and tune that starts.
    std::function<void(const std::string& id)> onPlay;

private:
    friend class Sound;
    static Voice* voiceOf(Sound sound);
    static void fade(Sound sound, Fade fade);

    const Wave* load(const std::string& id);
    /// Hands the wave's samples to the speaker, reading them again if they have been let go, and lets them go here.
    void keep(const std::string& id, Wave& wave);
    void watchDevice(double seconds);
    void dropSpeaker();
    void openSpeaker();

    AudioOutput _output;
    std::map<std::string, std::unique_ptr<Wave>> _waves;
    std::unique_ptr<Speaker> _speaker;
    /// Game seconds until the next look for a device.
    double _lookAgainIn = 0;
    std::map<std::uint64_t, std::unique_ptr<Voice>> _voices;
    Vec2 _listener;
    Sound _music;
    std::string _musicId;
};

} // namespace engine
