/*
 * Runs the playtest program as a process of its own, feeds it commands on standard input and
 * checks its exit code, its JSON answers and its error text. Each run gets a new folder as home
 * and working directory, so no saved game passes from one run to another.
 */
#include "support/Process.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using nlohmann::json;
using support::runShell;

// Each line must be a whole JSON value. Anything else, even an empty line, makes the parser throw
// and the test fail.
std::vector<json> answers(const std::string& out) {
    std::vector<json> all;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) all.push_back(json::parse(line));
    return all;
}

TEST(PlaytestTest, AnswersInJsonAndFilmsOnVirtualTime) {
    // The list of files goes to the error stream, because the output must hold nothing but JSON.
    // With an interval of 1, a wait of 2.5 gives pictures at 0, 1 and 2 seconds.
    const auto result = runShell("playtest --size 400x300 && ls film >&2",
                                 "# a comment\n\ntree\nfilm film 1\nwait 2.5\ntree\nlog\nlog\nstore\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.err, testing::EndsWith("0001.png\n0002.png\n0003.png\n"));
    const auto lines = answers(result.out);
    // Two trees, two logs and the store answer; the comment, the blank line, the film and the wait
    // do not.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_NEAR(lines[1]["time"].get<double>() - lines[0]["time"].get<double>(), 2.5, 0.001);
    // The window has 400 x 300 pixels, but the box is in design points, 960 x 720 for this shape.
    EXPECT_EQ(lines[1]["nodes"][0]["box"], json::parse("[0, 0, 960, 720]"));
    // The first log has taken all there was, so the second is empty.
    EXPECT_EQ(lines[3], json::parse(R"({"sounds": [], "events": [], "errors": [], "missing": []})"));
    EXPECT_EQ(lines[4]["BADGE_AMOUNT"], 0);
}

TEST(PlaytestTest, SolvesAMiniGameEnteredWithParameters) {
    const auto result =
        runShell("playtest", R"(enter vision {"roleInfo": "3", "floorIndex": 2, "rootNodePoint": [-900, 0]}
                                                solve
                                                tree)");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Once solved, the mini-game has given way to the hospital, so the tree shows that scene.
    EXPECT_EQ(answers(result.out).at(0)["scene"], "hospital");
}

TEST(PlaytestTest, TheMapsPlaceOfAPropCentresItOnTheScreen) {
    const auto result = runShell("playtest --size 1024x768", "enter hospital {\"nowIndex\": 3}\nmap\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const json map = answers(result.out).at(0);
    const auto chest = std::find_if(map["things"].begin(), map["things"].end(),
                                    [](const json& thing) { return thing["class"] == "S_chest"; });
    ASSERT_NE(chest, map["things"].end()) << map;
    EXPECT_THAT(map["rooms"].dump(), testing::HasSubstr("\"room\":\"playroom\""));

    // The place that the map gives for the chest is passed back as a parameter, and a second run
    // must then show the chest in the middle.
    const auto point = (*chest)["nowBgPoint"];
    const auto shown = runShell("playtest --size 1024x768",
                                "enter hospital {\"nowIndex\": 3, \"nowBgPoint\": " + point.dump() + "}\nmap\n");
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    const json again = answers(shown.out).at(0);
    // A thing's x is scaled and then shifted by the background's place. The middle is 480, half of
    // the 960 design points.
    const double screenX =
        again["nowBgPoint"][0].get<double>() + (*chest)["x"].get<double>() * again["scale"].get<double>();
    // The scale is given to four places.
    EXPECT_NEAR(screenX, 480, 0.5);
}

TEST(PlaytestTest, TheSameSeedGivesTheSameGame) {
    const std::string script = "monkey 20\ntree\nlog\nstore\n";
    // The monkey's play, the nodes, the log and the store all have to match to the letter.
    EXPECT_EQ(runShell("playtest --seed 7", script).out, runShell("playtest --seed 7", script).out);
}

TEST(PlaytestTest, AFaultyCommandIsNamedHasNoEffectAndFailsTheRun) {
    // The last one fails because "in" is the file that holds the script, so no folder of that name
    // can be made.
    const std::vector<std::string> faulty{
        "dance", "wait",  "wait -1",       "wait nan",         "wait 1 2", "tap 1 x",
        "up",    "solve", "enter nowhere", "enter hospital {", "film f 0", "shot in/picture.png"};
    std::string script = "tree\n";
    for (const std::string& line : faulty) script += line + "\n";
    const auto result = runShell("playtest --size 320x180", script + "tree\n");
    // The run goes on past the faults, as the last tree is still answered, and fails only by its
    // exit code.
    EXPECT_EQ(result.exitCode, 1);
    for (const std::string& line : faulty) EXPECT_THAT(result.err, testing::HasSubstr("(" + line + "): "));
    const auto lines = answers(result.out);
    ASSERT_EQ(lines.size(), 2);
    // The trees include the time, so a faulty command must not let even one step pass.
    EXPECT_EQ(lines[0], lines[1]);
}

} // namespace
