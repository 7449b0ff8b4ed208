/*
 * Tests the sound baker on small recipes in a temporary folder, and then the sounds and recipes of
 * the game itself. The first group checks messages of faults, what is baked again and the seams of
 * loops. The second reads the baked waves and the recipe files as they are on disk, so the waves
 * have to be baked before it runs.
 */
#include "bake/sounds/Baker.hpp"
#include "bake/sounds/Cookbook.hpp"
#include "engine/audio/Wave.hpp"
#include "support/Folders.hpp"
#include "support/TempFolder.hpp"
#include "support/TextFile.hpp"

#include <gmock/gmock.h>

namespace bake::sounds {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const fs::path kBakedSounds = support::dataFolder() / "res/sounds";

Signal load(const fs::path& file) {
    const engine::Wave wave = engine::Wave::parse(support::readText(file)).value();
    Signal signal(wave.samples.begin(), wave.samples.end());
    // Brings samples to the range from -1 to 1: 16384 becomes 0.5.
    scale(signal, 1.0 / 32768);
    return signal;
}

class SoundBaker : public testing::Test {
protected:
    void write(const std::string& name, const std::string& text) { support::writeText(folder.path() / name, text); }
    fs::path wave(const std::string& id) { return folder.path() / "out" / (id + ".wav"); }
    int bake() {
        // Each bake has a new baker, so what it knows of earlier bakes must come from the folder.
        return Baker("no-font.sf3").bakeFolder(folder.path(), folder.path() / "out", folder.path() / "memory");
    }

    support::TempFolder folder;
};

TEST_F(SoundBaker, AFaultNamesItsFileLineAndRecipe) {
    // This file stays in place for all the cases. It makes "taken" a sound, so that the id clashes
    // when made again, and yet "use" does not find it, as that looks for a part.
    write("a.sounds", "sound taken \"A tap\"\n knock 300\n");
    const std::pair<std::string, std::string> cases[] = {
        {"sound taken \"Again\"\n knock 300", "b.sounds:1: taken: made twice, first at "},
        {"knock 300", "b.sounds:1: expected 'sound'"},
        {"sound x\n knock 300", "b.sounds:1: x: the id is not followed by what is heard"},
        {"sound ../x \"X\"\n knock 300", "b.sounds:1: ../x: an id has only"},
        {"sound x \"X\"", "b.sounds:1: x: there is nothing to hear"},
        {"sound x \"X\" level=9\n knock 300", "b.sounds:1: x: '9' is not a number from -10 to 2"},
        {"sound x \"X\"\n\n bang 300", "b.sounds:3: x: 'bang' is none of"},
        {"sound x \"X\"\n tone 300", "b.sounds:2: x: 'for' is needed"},
        {"sound x \"X\"\n tone 300> for=1", "b.sounds:2: x: '' is not a number"},
        {"sound x \"X\"\n tone 300 for=1 width=2", "b.sounds:2: x: 'width' is no option"},
        {"sound x \"X\"\n knock 300 times=2", "b.sounds:2: x: 'times' needs 'every'"},
        {"sound x \"X\"\n notes harp C4\n | H4", "b.sounds:2: x: 'H4' is not a note"},
        {"sound x \"X\"\n notes harp . -", "b.sounds:2: x: '-' has no note"},
        {"sound x \"X\"\n use taken", "b.sounds:2: x: there is no part 'taken'"},
        {"part x \"X\"\n use x", "b.sounds:2: x: 'x' uses itself"},
    };
    for (const auto& [text, message] : cases) {
        write("b.sounds", text);
        EXPECT_THAT([&] { bake(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST_F(SoundBaker, BakesOnlyWhatChangedAndAlwaysTheSame) {
    write("parts.sounds", "part tap \"A tap\"\n knock 300");
    write("a.sounds", "sound door \"A door\"\n use tap\nsound wind \"Wind\"\n noise 500 for=0.3");
    // The part is not a sound and gives no wave of its own.
    EXPECT_EQ(bake(), 2);
    EXPECT_EQ(bake(), 0);
    const Signal door = load(wave("door")), wind = load(wave("wind"));

    write("parts.sounds", "part tap \"A tap\"\n knock 400");
    // Only the door uses the part, so the wind is left alone.
    EXPECT_EQ(bake(), 1);
    EXPECT_NE(load(wave("door")), door);

    // The wind's recipe is unchanged, but its wave is missing and must be made again with the very
    // same samples, although it is noise. The door has lost its recipe, and its wave must go.
    fs::remove(wave("wind"));
    write("a.sounds", "sound wind \"Wind\"\n noise 500 for=0.3");
    EXPECT_EQ(bake(), 1);
    EXPECT_EQ(load(wave("wind")), wind);
    EXPECT_FALSE(fs::exists(wave("door")));
}

TEST_F(SoundBaker, ALoopIsAsLoudAtItsSeamAsElsewhere) {
    // Neither layer has a length, so each fills its loop.
    write("a.sounds", "sound hum \"A hum\" loop=1\n tone 300\nsound hiss \"A hiss\" loop=1\n noise 3000");
    bake();
    for (const char* id : {"hum", "hiss"}) {
        const Signal loop = load(wave(id));
        ASSERT_EQ(loop.size(), framesIn(1));
        // A slice holds 15 whole waves of the tone at 300, so its loudness does not depend on
        // where it is cut. The loop must be a whole number of slices long, or the last one would
        // reach past its end. The first and last slices lie at the seam.
        const std::size_t slice = framesIn(0.05);
        for (std::size_t at = 0; at < loop.size(); at += slice) {
            EXPECT_NEAR(loudness(std::span(loop).subspan(at, slice), 0.05) / loudness(loop), 1, 0.15)
                << id << " " << at;
        }
    }
}

TEST(BakedSounds, AreEvenlyLoudAndFreeOfClicksAtTheirEnds) {
    // Without this an empty folder would pass, as the loop below would check nothing.
    ASSERT_FALSE(fs::is_empty(kBakedSounds));
    for (const fs::path& file : fs::directory_iterator(kBakedSounds)) {
        SCOPED_TRACE(file.filename());
        const Signal sound = load(file);
        EXPECT_LT(peak(sound), fromDecibels(-3));
        // A recipe's level may run from -10 to 2, so a sound may lie that far from the common
        // loudness, with 0.1 to spare on either side.
        EXPECT_LT(loudness(sound), fromDecibels(kCommonLoudness + 2.1));
        EXPECT_GT(loudness(sound), fromDecibels(kCommonLoudness - 10.1));
        EXPECT_LT(std::abs(sound.front()), 0.005);

        // The step from the end round to the start is no steeper than the wave is on either side of it. That holds
        // for a seamless loop, and for a sound that starts and ends in silence.
        float steepest = 0.001F;
        // Looks at the first and the last 99 steps, so a sound needs at least 100 samples. The
        // floor of 0.001 gives silent ends some room. If the steepest step is 0.01, the seam may
        // jump by 0.012.
        for (std::size_t i = 1; i < 100; ++i) {
            steepest = std::max(
                {steepest, std::abs(sound[i] - sound[i - 1]), std::abs(sound.rbegin()[i] - sound.rbegin()[i - 1])});
        }
        EXPECT_LE(std::abs(sound.front() - sound.back()), 1.2 * steepest);
    }
}

// All files go into one cookbook before the recipes are asked for, so that a recipe can use a part
// from another file.
std::vector<Recipe> gameRecipes() {
    Cookbook cookbook;
    for (const fs::path& file : fs::directory_iterator(support::sourceFolder() / "res/sounds"))
        cookbook.read(file.string(), support::readText(file));
    return cookbook.recipes();
}

// A layer that fills a loop meets its own start at the seam: a tone must come round to the same phase there, and a
// trembling to the same strength, or the loop dips or clicks once a turn.
TEST(BakedSounds, WhatFillsALoopComesRoundWholeAtItsSeam) {
    // Lets through 3.004 turns but not 2.5. A flutter or vibrato of 0 makes 0 turns and passes.
    const auto whole = [](double turns) { return std::abs(turns - std::round(turns)) < 0.01; };
    for (const Recipe& recipe : gameRecipes()) {
        if (!recipe.loop) continue;
        const double loop = *recipe.loop;
        for (const Layer& layer : recipe.layers) {
            // A layer with a length of its own does not fill the loop, and notes are left out.
            if (layer.length > 0 || layer.source == Source::Notes) continue;
            SCOPED_TRACE(recipe.origin);
            EXPECT_TRUE(whole(layer.flutter * loop)) << "flutter " << layer.flutter;
            EXPECT_TRUE(whole(layer.vibrato * loop)) << "vibrato " << layer.vibrato;
            if (layer.source != Source::Tone && layer.source != Source::Voice) continue;
            ASSERT_EQ(layer.glide.size(), 1U) << "a tone that fills a loop keeps its pitch";
            // Pitch is in semitones, 12 to a doubling. A tone of 220 raised by 12 makes 880 turns
            // in a loop of 2 seconds and passes; raised by 7 it makes about 659.26 and fails.
            EXPECT_TRUE(whole(layer.glide[0] * std::exp2(layer.pitch / 12) * loop)) << "tone " << layer.glide[0];
        }
    }
}

TEST(BakedSounds, TheTunesAreLongAndNeverFallSilent) {
    for (const char* name : {"hospital.wav", "background01003.wav"}) {
        const Signal tune = load(kBakedSounds / name);
        EXPECT_GE(secondsIn(tune.size()), 45);
        // Goes through the tune a second at a time. The condition keeps each slice inside it, so a
        // last piece shorter than a second is not checked.
        for (std::size_t at = 0; at + kRate <= tune.size(); at += kRate) {
            EXPECT_GT(loudness(std::span(tune).subspan(at, kRate)), fromDecibels(-42)) << name << " " << secondsIn(at);
        }
    }
}

} // namespace
} // namespace bake::sounds
