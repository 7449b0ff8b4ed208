/*
 * Plays generated WAV tones through Audio and checks both what is heard and on which step things
 * end. The fixture writes the tones into a temporary folder, and pass() moves time on in steps of
 * 1/60 s, so most tests need no real time. AudioHeard measures loudness over the loopback,
 * AudioTiming runs the same checks with and without an output, and AudioSilent looks at memory.
 * AudioOnAServer uses a real device backed by a private PulseAudio server, whose environment must
 * be in place before Audio is built and is put back after Audio is gone.
 */
#include "engine/audio/Audio.hpp"

#include "engine/files/Files.hpp"
#include "support/Heap.hpp"
#include "support/TempFolder.hpp"
#include "support/TextFile.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;

constexpr double kStep = 1.0 / 60;
constexpr int kRate = 22050;

/// A WAV file of a tone that begins after some silence.
std::string toneFile(double silence, double seconds) {
    // Copies a number as it lies in memory, so the type of the argument sets the width of the
    // header field: four bytes for an int, two for a short. The format is little-endian, and so
    // must the machine be.
    const auto bytesOf = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
    std::string data;
    for (int i = 0; i < seconds * kRate; ++i) {
        // A 600 Hz sine with a peak of 8000 out of 32768 has an RMS of about 0.17, well above the
        // 0.05 that the tests take as heard.
        data += bytesOf(
            static_cast<std::int16_t>(i < silence * kRate ? 0 : 8000 * std::sin(radians(360.0 * 600 * i / kRate))));
    }
    const int size = static_cast<int>(data.size());
    // The 36 is what follows the first size field before the samples: 4 for WAVE, 24 for the
    // format chunk and 8 for the head of the data chunk. The format is PCM, mono, 16 bits, hence 2
    // bytes a frame.
    return "RIFF" + bytesOf(36 + size) + "WAVEfmt " + bytesOf(16) + bytesOf(short{1}) + bytesOf(short{1}) +
           bytesOf(kRate) + bytesOf(2 * kRate) + bytesOf(short{2}) + bytesOf(short{16}) + "data" + bytesOf(size) + data;
}

class AudioFixture : public testing::Test {
protected:
    explicit AudioFixture(AudioOutput output) : audio(output) {
        const auto sounds = folder.path() / "res/sounds";
        std::filesystem::create_directories(sounds);
        support::writeText(sounds / "hum.wav", toneFile(0, 1));
        support::writeText(sounds / "tune.wav", toneFile(0, 2));
        support::writeText(sounds / "late.wav", toneFile(2, 3));
        // 44 bytes of header and 56 of samples, though the header promises 44100.
        support::writeText(sounds / "cut.wav", toneFile(0, 1).substr(0, 100));
        files.addSearchPath("res");
    }

    /// Lets the time pass, and gives the RMS of what was heard in its last step.
    double pass(double seconds) {
        std::vector<float> heard;
        // Rounding keeps the count exact where a test stops one step short: 1 - kStep gives 59
        // steps. Listening on every step takes the sound out as it is made, so that the last
        // buffer holds the last step alone.
        for (long step = 0; step < std::lround(seconds / kStep); ++step) {
            audio.advance(kStep);
            heard = audio.listen(kStep);
        }
        double energy = 0;
        for (const float sample : heard) energy += sample * sample;
        return std::sqrt(energy / (kStep * Audio::kLoopbackRate));
    }

    // The order matters: files is built from the folder's path, and on destruction audio goes
    // first and the folder last.
    support::TempFolder folder;
    Files files{folder.path()};
    Audio audio;
};

class AudioHeard : public AudioFixture {
protected:
    AudioHeard() : AudioFixture(AudioOutput::Loopback) {}
};

TEST_F(AudioHeard, AFadeFallsInAStraightLine) {
    const Sound hum = audio.play("hum", true);
    // Passing 1.5 s of a sound that lasts 1 s also shows that it loops. Later levels are compared
    // with this one, so the test does not depend on the output's absolute gain.
    const double full = pass(1.5);
    ASSERT_GT(full, 0.05);
    hum.fadeTo(0, 1);
    for (const double share : {0.75, 0.5, 0.25, 0.0}) EXPECT_NEAR(pass(0.25) / full, share, 0.03);
    // A fade that takes no time sets the volume at once.
    hum.fadeTo(1, 0);
    EXPECT_NEAR(pass(0.1) / full, 1, 0.03);
    hum.stop();
    EXPECT_LT(pass(0.05), 1e-4);
}

TEST_F(AudioHeard, AnAreaSoundFollowsTheListener) {
    const Sound hum = audio.play("hum", true);
    const double full = pass(0.1);
    ASSERT_GT(full, 0.05);
    hum.setArea({{1000, 0}, 200, 600});
    // The sound is full within 200 of its centre, silent from 600 on, and falls in a straight line
    // between. At x = 600 the distance is 400, which gives (600 - 400) / 400 = 0.5; at 1500 it is
    // 500, which gives 0.25.
    for (const auto& [x, share] : {std::pair{0, 0.0}, {600, 0.5}, {850, 1.0}, {1700, 0.0}, {1500, 0.25}}) {
        audio.setListener({x, 0});
        EXPECT_NEAR(pass(0.1) / full, share, 0.02) << x;
    }
    // Leaving the area keeps the share of the last position, 0.25, even when the listener then
    // moves to the old centre.
    hum.leaveArea();
    audio.setListener({1000, 0});
    EXPECT_NEAR(pass(0.1) / full, 0.25, 0.02);
}

TEST_F(AudioHeard, SeekingSkipsAhead) {
    const Sound late = audio.play("late");
    EXPECT_LT(pass(0.05), 1e-4);
    // The file is silent for 2 of its 3 seconds. From 2.5 on, 0.5 s of tone is left, which the
    // next two passes use up exactly.
    late.seek(2.5);
    EXPECT_GT(pass(0.4), 0.05);
    pass(0.1);
    EXPECT_FALSE(late.playing());
}

// Runs each test once for each output, so that ends, fades and callbacks have to follow the steps
// and not what a device has played.
class AudioTiming : public AudioFixture, public testing::WithParamInterface<AudioOutput> {
protected:
    AudioTiming() : AudioFixture(GetParam()) {}

    Sound::Callback note(std::string what) {
        return [this, what = std::move(what)] { calls.push_back(what); };
    }

    std::vector<std::string> calls;
};

TEST_P(AudioTiming, SoundsAndFadesEndOnTheirStep) {
    EXPECT_DOUBLE_EQ(audio.duration("hum"), 1);
    const Sound once = audio.play("hum");
    const Sound loop = audio.play("hum", true);
    once.onEnd(note("end"));
    loop.fadeOut(1.5, note("faded"));
    // The sound lasts 60 steps and the fade 90. The passes stop after steps 59, 60, 89 and 90, one
    // step before and right on each end.
    pass(1 - kStep);
    EXPECT_TRUE(once.playing());
    pass(kStep);
    EXPECT_FALSE(once.playing());
    pass(0.5 - kStep);
    EXPECT_THAT(calls, ElementsAre("end"));
    pass(kStep);
    EXPECT_THAT(calls, ElementsAre("end", "faded"));
    EXPECT_FALSE(loop.playing());
}

TEST_P(AudioTiming, AFadeCallsBackWithoutItsSoundButNotOnceStopped) {
    const Sound ended = audio.play("hum");
    audio.play("hum").fadeOut(1.5, note("ran out"));
    const Sound stopped = audio.play("hum", true);
    stopped.fadeOut(2, note("stopped"));
    // At 1.25 s the first two sounds have run out by themselves. The callbacks then fall due at
    // 1.5 s for "ran out", 1.25 + 0.5 = 1.75 s for "ended" and 1.25 + 0.75 = 2 s for "empty".
    // "stopped" would also have come at 2 s, but stop() cancels it.
    pass(1.25);
    ended.fadeOut(0.5, note("ended"));
    Sound().fadeOut(0.75, note("empty"));
    stopped.stop();
    pass(1);
    EXPECT_THAT(calls, ElementsAre("ran out", "ended", "empty"));
}

TEST_P(AudioTiming, CallbacksMayStartStopAndThrow) {
    const Sound first = audio.play("hum");
    const Sound second = audio.play("hum");
    audio.play("hum").onEnd(note("third"));
    // Declared out here because the callback assigns it and the test asks it afterwards.
    Sound next;
    second.onEnd(note("second"));
    // The three sounds end on the same step. The first callback stops the second, whose own
    // callback must then stay away, and throws, which must neither keep the third from being
    // called nor harm the sound just started.
    first.onEnd([&] {
        second.stop();
        next = audio.play("hum");
        throw std::runtime_error("a fault in the game");
    });
    EXPECT_THROW(pass(1), std::runtime_error);
    pass(0.5);
    EXPECT_THAT(calls, ElementsAre("third"));
    EXPECT_TRUE(next.playing());
}

TEST_P(AudioTiming, LeavingASceneSparesOnlyTheMusic) {
    const Sound music = audio.playMusic("tune");
    const Sound effect = audio.play("hum", true);
    effect.fadeTo(0.5, 1, note("faded"));
    music.setVolume(0);
    audio.stopEffects();
    // Asking for the tune that is already playing gives the same sound back and restores the
    // volume that was set to 0.
    EXPECT_EQ(audio.playMusic("tune"), music);
    // Longer than both the 2 s tune and the effect's 1 s fade, so a callback that outlived
    // stopEffects() would show up in calls.
    pass(2.5);
    EXPECT_FALSE(effect.playing());
    EXPECT_THAT(calls, ElementsAre());
    EXPECT_EQ(music.volume(), 1);

    const Sound other = audio.playMusic("hum");
    // Longer than the 1 s file, so the new music must be looping to be still playing.
    pass(1.5);
    EXPECT_FALSE(music.playing());
    EXPECT_TRUE(other.playing());
}

TEST_P(AudioTiming, AnOwnedSoundEndsWithItsOwnerUnlessReleased) {
    const Sound replaced = audio.play("hum"), released = audio.play("hum"), kept = audio.play("hum");
    {
        OwnedSound owner = replaced;
        // Assigning another sound stops the one that was owned. release() hands the sound back
        // still playing and leaves the owner empty, so the next assignment has nothing to stop.
        owner = released;
        EXPECT_EQ(owner.release(), released);
        EXPECT_FALSE(owner);
        owner = OwnedSound(kept);
        EXPECT_TRUE(kept.playing());
    }
    EXPECT_FALSE(replaced.playing());
    EXPECT_TRUE(released.playing());
    EXPECT_FALSE(kept.playing());
}

TEST_P(AudioTiming, MissingAndBrokenSoundsAreReportedOnceAndNotPlayed) {
    files.onMissing = [this](const std::string& asset) { calls.push_back(asset); };
    audio.onPlay = [this](const std::string& id) { calls.push_back(id); };
    // A file that is absent and one that is cut short are both reported through onMissing, once
    // however often they are asked for. onPlay hears nothing of them.
    for (const char* id : {"none", "none", "cut"}) EXPECT_FALSE(audio.play(id, true).playing());
    audio.play("hum");
    EXPECT_THAT(calls, ElementsAre("sounds/none.wav", "sounds/cut.wav", "hum"));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutOutput, AudioTiming, testing::Values(AudioOutput::None, AudioOutput::Loopback));

class AudioSilent : public AudioFixture {
protected:
    AudioSilent() : AudioFixture(AudioOutput::None) {}
};

TEST_F(AudioSilent, KeepsOnlyTheLengthsOfTheSoundsThatItHasPlayed) {
    support::writeText(folder.path() / "res/sounds/long.wav", toneFile(0, 60));
    // Measured after the file is written, so that the string it was built in does not count.
    const std::size_t before = support::heapBytesInUse();
    audio.play("long");
    pass(1);
    EXPECT_DOUBLE_EQ(audio.duration("long"), 60);
    // The samples alone are 2.6 MB.
    EXPECT_LT(support::heapBytesInUse(), before + 256 * 1024);
}

/// A sound server of its own, which plays into a sink that nobody hears. What reaches the sink is recorded from its
/// monitor. This process, and the sound library in it, talk to this server alone while it lives.
class SoundServer {
public:
    SoundServer() {
        const std::string socket = (_folder.path() / "native").string();
        support::writeText(_folder.path() / "server.pa", "load-module module-null-sink sink_name=heard\n"
                                                         "load-module module-native-protocol-unix auth-anonymous=1 "
                                                         "socket=" +
                                                             socket +
                                                             "\n"
                                                             "set-default-sink heard\n");
        support::writeText(_folder.path() / "client.conf", "autospawn = no\n");
        // The library reads these when it looks for a server. The socket lies in the temporary
        // folder, and autospawn is off, so a client finds no server, instead of starting one,
        // while this one is down.
        _client = {{"PULSE_SERVER", "unix:" + socket},
                   {"PULSE_CLIENTCONFIG", (_folder.path() / "client.conf").string()},
                   {"ALSOFT_DRIVERS", "pulse"}};
        for (auto& [name, value] : _client) {
            const char* before = std::getenv(name.c_str());
            // Copied into a string, because a later setenv may invalidate what getenv returned.
            _before.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~SoundServer() {
        stop();
        for (const auto& [name, value] : _before)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    // A copy would stop the same process and restore the environment a second time.
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    /// False when it cannot start at all.
    bool start() {
        const std::string folder = "'" + _folder.path().string() + "'";
        // exec replaces the shell, and env in turn replaces itself with the server, so _pid is the
        // server's own and the signal in stop() reaches it. The quotes keep a path with spaces in
        // one piece.
        const std::string command = "exec env HOME=" + folder + " XDG_RUNTIME_DIR=" + folder +
                                    " PULSE_RUNTIME_PATH=" + folder + " PULSE_STATE_PATH=" + folder +
                                    " pulseaudio -n -F " + folder +
                                    "/server.pa --daemonize=no --exit-idle-time=-1 --use-pid-file=no "
                                    "--disable-shm=yes 2>/dev/null";
        _pid = fork();
        if (_pid == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            // Reached only when the shell cannot be run. _exit ends the child without running the
            // test program's exit handlers in it.
            _exit(127);
        }
        // Waits for at least 5 s in all (100 times 50 ms) until the server answers. A child that
        // has already ended is reaped here, so _pid is cleared to keep stop() from signalling a
        // number that may belong to another process.
        for (int tries = 0; tries < 100; ++tries) {
            if (waitpid(_pid, nullptr, WNOHANG) == _pid) {
                _pid = 0;
                return false;
            }
            if (std::system("pactl info >/dev/null 2>&1") == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        stop();
        return false;
    }
    void stop() {
        // Zero and negative numbers mean groups of processes to kill(), so they must not get
        // through.
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        // Waits until the process is gone, so that a following start() does not meet the old
        // server at the same socket.
        waitpid(std::exchange(_pid, 0), nullptr, 0);
    }

    /// The RMS of what the sink plays in the next `seconds`, from 0 to 1.
    static double loudness(double seconds) {
        // Blocks for the whole time: timeout ends the recorder, which ends the stream and so the
        // loop below. Without a recorder or a single sample the result is 0, which reads as
        // silence.
        const std::string command = "timeout " + std::to_string(seconds) +
                                    " parec -d heard.monitor --raw --format=s16le --rate=22050 --channels=1";
        std::unique_ptr<FILE, decltype(&pclose)> recording(popen(command.c_str(), "r"), pclose);
        double energy = 0;
        long count = 0;
        for (std::int16_t sample = 0; recording && std::fread(&sample, sizeof sample, 1, recording.get()) == 1; ++count)
            energy += (sample / 32768.0) * (sample / 32768.0);
        return count ? std::sqrt(energy / count) : 0;
    }

private:
    support::TempFolder _folder;
    std::vector<std::pair<std::string, std::string>> _client;
    // An empty optional marks a variable that was not set, which has to be unset again and not
    // left empty.
    std::vector<std::pair<std::string, std::optional<std::string>>> _before;
    pid_t _pid = 0;
};

/// The server comes first, so that the sound library looks for it.
class AudioOnAServer : private SoundServer, public AudioFixture {
protected:
    // Bases are destroyed in reverse order, so Audio closes its device before the server stops and
    // the environment is restored.
    AudioOnAServer() : AudioFixture(AudioOutput::Device) {}

    // The base is private, so a test, being a derived class, reaches the server through here.
    SoundServer& server() { return *this; }

    /// Plays on in real time until the music is heard, for at most `seconds`.
    bool hearsMusicWithin(double seconds) {
        // A round counts as 1 s: 30 steps with 16 ms of sleep, then half a second of recording.
        // Audio is not advanced while the recording runs.
        for (double waited = 0; waited < seconds; waited += 1) {
            for (int step = 0; step < 30; ++step) {
                audio.advance(kStep);
                std::this_thread::sleep_for(std::chrono::milliseconds(16));
            }
            if (loudness(0.5) > 0.05) return true;
        }
        return false;
    }
};

TEST_F(AudioOnAServer, TheMusicComesBackWhenTheSoundServerDoesAndWhenItComesLate) {
    audio.playMusic("tune");
    // Lets Audio run once with no server there, so that the first half tests a late server.
    audio.advance(kStep);
    if (!server().start()) GTEST_SKIP() << "no sound server can start here";
    EXPECT_TRUE(hearsMusicWithin(8)) << "a server that comes after the start is found";
    server().stop();
    // An assertion and not a skip, since the same server has already started once.
    ASSERT_TRUE(server().start());
    EXPECT_TRUE(hearsMusicWithin(8)) << "a server that is restarted is found again";
    EXPECT_TRUE(audio.music().playing());
}

} // namespace
} // namespace engine
