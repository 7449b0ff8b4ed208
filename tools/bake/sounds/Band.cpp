/*
 * Turns the notes of a layer into one signal with FluidSynth. Band::play opens the sampler when
 * first needed, has it play each note not yet kept, mixes the notes in at their start times and
 * adds the room last. The sampler shares one synth between all notes, so each must have died away
 * before the next begins.
 */
#include "Band.hpp"

#include <fluidsynth.h>

#include <stdexcept>

namespace bake::sounds {
namespace {

/// A gentle touch gives the softer samples; loudness is set afterwards.
constexpr int kVelocity = 76;
constexpr double kRingTime = 1.0;
constexpr double kRingFade = 0.8;
constexpr double kNoteAttack = 0.002;
/// FluidSynth starts notes on its own blocks only. Rendering whole blocks makes a note the same whatever preceded it.
constexpr std::size_t kBlock = 64;

} // namespace

class Band::Sampler {
public:
    explicit Sampler(const std::filesystem::path& soundFont) {
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", kRate);
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
            fluid_settings_setint(_settings.get(), unwanted, 0);
        }
        // The synth is made from the settings as they stand, so they have to be complete by now.
        _synth.reset(new_fluid_synth(_settings.get()));
        _font = _synth ? fluid_synth_sfload(_synth.get(), soundFont.c_str(), 0) : FLUID_FAILED;
        if (_font == FLUID_FAILED) throw std::runtime_error("cannot load the sound font " + soundFont.string());
    }

    Signal play(int program, int key, std::size_t heldFrames) {
        const int channel = channelOf(program);
        Signal note;
        fluid_synth_noteon(_synth.get(), channel, key, kVelocity);
        render(note, heldFrames);
        fluid_synth_noteoff(_synth.get(), channel, key);
        render(note, framesIn(kRingTime));
        // What still sounds is cut off and rendered into a signal that is thrown away, or it would
        // leak into the next note.
        fluid_synth_all_sounds_off(_synth.get(), channel);
        Signal dyingAway;
        render(dyingAway, 4 * kBlock);

        softenEdges(note, kNoteAttack, kRingFade);
        const double heard = loudness(note);
        // This also keeps the division below from blowing up a note that is nearly silent.
        if (heard < 1e-6) throw std::runtime_error("a note is out of its instrument's range");
        // Sampled notes differ in loudness from key to key.
        scale(note, 1 / heard);
        return note;
    }

private:
    /// An instrument stays decoded for as long as it has a channel.
    int channelOf(int program) {
        // Channels are handed out from 0 in order of first use. The cookbook's nine instruments
        // thus take 0 to 8.
        const auto [entry, isNew] = _channels.try_emplace(program, static_cast<int>(_channels.size()));
        if (isNew && fluid_synth_program_select(_synth.get(), entry->second, _font, 0, program) == FLUID_FAILED) {
            throw std::runtime_error("the sound font lacks program " + std::to_string(program));
        }
        return entry->second;
    }

    // Appends at least one block and always more than was asked for: 100 frames become 128, and 64
    // become 128 too.
    void render(Signal& out, std::size_t frames) {
        Signal left((frames / kBlock + 1) * kBlock);
        Signal right(left.size());
        fluid_synth_write_float(_synth.get(), static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0, 1);
        mixInto(left, right, 0, 1);
        out.insert(out.end(), left.begin(), left.end());
    }

    // Declared before the synth so that it is destroyed after it, as the synth still uses its
    // settings.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
    int _font = FLUID_FAILED;
    std::map<int, int> _channels;
};

Band::Band(std::filesystem::path soundFont) : _soundFont(std::move(soundFont)) {}

// Defined here because the pointer can only delete a Sampler where that class is complete.
Band::~Band() = default;

Signal Band::play(const Layer& layer) {
    if (!_sampler) _sampler = std::make_unique<Sampler>(_soundFont);
    Signal out;
    for (const Note& note : layer.notes) {
        // Sampled notes move by whole semitones, so a pitch of 1.4 raises the key by 1.
        const int key = note.key + static_cast<int>(std::lround(layer.pitch));
        const std::size_t held = framesIn(note.length * layer.step);
        // An empty signal means not played yet; a played note has at least one block.
        Signal& sound = _notes[{layer.program, key, held}];
        if (sound.empty()) sound = _sampler->play(layer.program, key, held);
        mixInto(out, sound, framesIn(note.start * layer.step), 1);
    }
    addRoom(out);
    return out;
}

} // namespace bake::sounds
