/*
 * Runs the kelvora command through a shell and judges it from outside, by its exit code and its
 * output. Refused starts must end with code 1 and one line on stderr. The longer runs put the game
 * in the background, take its save file as the sign that it is up, then send SIGTERM and expect
 * code 0.
 */
#include "support/GameTest.hpp"
#include "support/Process.hpp"

namespace {

using support::runShell;
using testing::HasSubstr;

void expectRefusal(const std::string& command, const std::string& reason) {
    SCOPED_TRACE(command);
    const auto result = runShell(command);
    EXPECT_EQ(result.exitCode, 1);
    // The pattern has to match the whole of stderr and neither gap can span a newline, so a second
    // line of output fails as well.
    EXPECT_THAT(result.err, testing::MatchesRegex("kelvora: [^\n]*" + reason + "[^\n]*\n"));
}

TEST(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine) {
    expectRefusal("kelvora --colour", "--colour");
    expectRefusal("kelvora --device toaster", "--device");
    expectRefusal("kelvora --data-dir in", "not a folder");
    for (const std::string size : {"", "800", "800x", "0x0", "-800x600", "800x600x1", "99999999999x600"}) {
        // The quotes let the empty size reach the program as an argument of its own.
        expectRefusal("kelvora --size '" + size + "'", "--size");
    }
    expectRefusal("DISPLAY=:9999 SDL_VIDEODRIVER=x11 kelvora", "no display");
    expectRefusal("SDL_VIDEODRIVER=dummy kelvora", "OpenGL ES 3");

    // The session must outlive the command below, since it is what keeps the data folder in use.
    const support::Session first({.firstScene = ""});
    expectRefusal("kelvora --data-dir " + first.dataDir().string(), "already running");
}

TEST(ProgramTest, HelpAndVersionNeedNoDisplay) {
    const auto result = runShell("kelvora --help && kelvora --version");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.out, testing::AllOf(HasSubstr("--fullscreen"), testing::ContainsRegex("\nKelvora [0-9.]+\n$")));
}

TEST(ProgramTest, TheInstalledGameRunsFromAnyFolderUntilItIsTerminated) {
    // The loop ends when the save exists, when kill -0 finds the game gone, or after 600 rounds of
    // 0.1 s. The last wait makes the game's exit code that of the shell.
    const auto result = runShell(R"sh(
        cmake --install "$(dirname "$(command -v kelvora)")/.." --prefix "$PWD/a" && mv a 'moved away' || exit
        SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null 'moved away/bin/kelvora' --size 320x180 &
        for _ in $(seq 600); do [ ! -e .local/share/kelvora/save.sqlite ] && kill -0 $! && sleep 0.1 || break; done
        kill -TERM $!
        wait $!)sh");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.err, testing::Not(testing::ContainsRegex("ERROR|missing")));
}

TEST(ProgramTest, TheInstalledMenuEntryAndMetainfoAreValid) {
    const auto result = runShell(R"sh(
        cmake --install "$(dirname "$(command -v kelvora)")/.." --prefix "$PWD/a" >/dev/null || exit
        desktop-file-validate a/share/applications/kelvora.desktop || exit
        appstreamcli validate --no-net a/share/metainfo/org.kelvora.kelvora.metainfo.xml)sh");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

TEST(ProgramTest, WithoutASoundCardTheGameSaysOnlyThatItPlaysSilently) {
    // With -v, grep succeeds if some line lacks the phrase, which means a card. A file that cannot
    // be read gives another code, so the test goes on.
    if (const auto cards = support::runShell("grep -qsv 'no soundcards' /proc/asound/cards"); cards.exitCode == 0) {
        GTEST_SKIP() << "this machine has a sound card";
    }
    // Without ALSOFT_DRIVERS, OpenAL Soft looks for real devices.
    const auto result = runShell(R"sh(
        env -u ALSOFT_DRIVERS SDL_VIDEODRIVER=offscreen kelvora --size 320x180 --data-dir . &
        for _ in $(seq 600); do [ ! -e save.sqlite ] && kill -0 $! && sleep 0.1 || break; done
        kill -TERM $!
        wait $!)sh");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.err, HasSubstr("no sound device: playing silently"));
    EXPECT_THAT(result.err, testing::Not(testing::ContainsRegex("ALSA|AL lib")));
}

} // namespace
