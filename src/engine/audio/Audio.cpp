#include "engine/audio/Audio.hpp"

#include "engine/audio/Voice.hpp"
#include "engine/base/Log.hpp"
#include "engine/files/Files.hpp"

#include <utility>

namespace engine {
namespace {

constexpr double kTuneChangeTime = 0.4;
/// How often a missing device is looked for. Opening one may take a little while, so not every step.
constexpr double kLookForDeviceSeconds = 2;

std::string pathOf(const std::string& id) {
    return "sounds/" + id + ".wav";
}

/// Never repeats, so that a handle which outlives its `Audio` means nothing to the next one.
std::uint64_t nextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

} // namespace

Audio::Audio(AudioOutput output) : _output(output), _speaker(Speaker::open(output)) {
    if (output == AudioOutput::Device && !_speaker) log::warning("no sound device: playing silently until one comes");
    _lookAgainIn = kLookForDeviceSeconds;
}

Audio::~Audio() {
    // A waiting callback may own a sound, and will come back here to stop it.
    const auto voices = std::exchange(_voices, {});
}

void Audio::advance(double seconds) {
    watchDevice(seconds);
    std::vector<Sound> sounds;
    for (const auto& [serial, voice] : _voices) {
        voice->advance(seconds);
        sounds.push_back(Sound(serial));
    }
    // Callbacks start and stop sounds, so each is fetched only when its turn has come.
    for (const Sound sound : sounds) {
        Voice& voice = *voiceOf(sound);
        while (const Sound::Callback callback = voice.takeDueCallback()) callback();
        if (voice.finished()) _voices.erase(sound._serial);
    }
}

Sound Audio::play(const std::string& id, bool loop) {
    const Sound sound(nextSerial());
    if (const Wave* wave = load(id)) {
        _voices[sound._serial] =
            std::make_unique<Voice>(*wave, loop, _listener, _speaker ? _speaker->start(*wave, loop) : Channel());
        if (onPlay) onPlay(id);
    }
    return sound;
}

Sound Audio::playMusic(const std::string& id) {
    if (id == _musicId && _music.playing()) {
        _music.fadeTo(1, kTuneChangeTime);
        return _music;
    }
    _music.fadeOut(kTuneChangeTime);
    _musicId = id;
    return _music = play(id, true);
}

double Audio::duration(const std::string& id) {
    const Wave* wave = load(id);
    return wave ? wave->duration() : 0;
}

void Audio::stopEffects() {
    for (const auto& [serial, voice] : _voices) {
        if (serial != _music._serial) voice->stop();
    }
}

void Audio::setListener(Vec2 position) {
    _listener = position;
    for (const auto& [serial, voice] : _voices) voice->setListener(position);
}

std::vector<float> Audio::listen(double seconds) {
    return _speaker ? _speaker->render(static_cast<int>(std::lround(seconds * kLoopbackRate))) : std::vector<float>();
}

Voice* Audio::voiceOf(Sound sound) {
    Audio* audio = find();
    if (!audio) return nullptr;
    const auto found = audio->_voices.find(sound._serial);
    return found == audio->_voices.end() ? nullptr : found->second.get();
}

void Audio::fade(Sound sound, Fade fade) {
    Voice* voice = voiceOf(sound);
    if (Audio* audio = find(); !voice && audio && fade.done) {
        // Whoever waits for the fade cannot know that the sound has run out, so a silent voice keeps the time.
        auto& silent = audio->_voices[sound ? sound._serial : nextSerial()];
        silent = std::make_unique<Voice>();
        voice = silent.get();
    }
    if (voice) voice->fade(std::move(fade));
}

const Wave* Audio::load(const std::string& id) {
    const auto [entry, isNew] = _waves.try_emplace(id);
    if (isNew) {
        if (auto wave = Wave::parse(Files::get().read(pathOf(id)).value_or(""))) {
            entry->second = std::make_unique<Wave>(std::move(*wave));
            keep(id, *entry->second);
        } else {
            Files::get().reportMissing(pathOf(id));
        }
    }
    return entry->second.get();
}

void Audio::keep(const std::string& id, Wave& wave) {
    if (_speaker) {
        if (wave.samples.empty()) {
            auto again = Wave::parse(Files::get().read(pathOf(id)).value_or(""));
            if (!again) return;
            wave.samples = std::move(again->samples);
        }
        _speaker->keep(wave);
    }
    // The speaker has its own copy, and without one there is nothing to hear: here only the length matters.
    wave.samples = std::vector<std::int16_t>();
}

// The device

void Audio::watchDevice(double seconds) {
    if (_output != AudioOutput::Device || (_speaker && _speaker->connected())) return;
    if (_speaker) {
        log::warning("the sound device has gone: playing silently until one comes");
        dropSpeaker();
        _lookAgainIn = 0;
    }
    if ((_lookAgainIn -= seconds) > 0) return;
    _lookAgainIn = kLookForDeviceSeconds;
    openSpeaker();
}

void Audio::dropSpeaker() {
    // The channels belong to the speaker's context, so they go first.
    for (const auto& [serial, voice] : _voices) voice->rechannel(Channel());
    _speaker.reset();
}

void Audio::openSpeaker() {
    _speaker = Speaker::open(_output);
    if (!_speaker) return;
    log::info("playing on a sound device again");
    for (const auto& [id, wave] : _waves) {
        if (wave) keep(id, *wave);
    }
    for (const auto& [serial, voice] : _voices) {
        if (voice->playing() && voice->wave()) voice->rechannel(_speaker->start(*voice->wave(), voice->loops()));
    }
}

} // namespace engine
