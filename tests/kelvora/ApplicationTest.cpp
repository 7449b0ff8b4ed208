/*
 * Runs the whole application through its failures and its ways of closing: scenes that throw,
 * errors in planned work, a broken save, missing configuration and a real window. Most tests start
 * the game without a first scene, register small scenes of their own under a name and enter them
 * by it. What happened is then read from the game's faults, its files in the data folder, or the
 * table that DiaryScene stores on its way out.
 */
#include "kelvora/Application.hpp"

#include "duredirodoz/ST.hpp"
#include "duredirodoz/storage/SaveFile.hpp"
#include "duredirodoz/zv/GameBase.hpp"
#include "engine/platform/ReleaseLog.hpp"
#include "engine/scene/Director.hpp"
#include "engine/scene/Sprite.hpp"
#include "host/services/CrashReports.hpp"
#include "host/services/EventStats.hpp"
#include "kelvora/MainLoop.hpp"
#include "kelvora/app/hospital/layer/MainLayer.hpp"
#include "kelvora/com/SceneParams.hpp"
#include "support/Folders.hpp"
#include "support/GameTest.hpp"
#include "support/TextFile.hpp"

#include <unistd.h>

#include <csignal>

namespace kelvora {
namespace {

namespace fs = std::filesystem;
namespace ST = duredirodoz::ST;
using duredirodoz::zv::GameBase;
using testing::ElementsAre;
using testing::HasSubstr;

/// Stores what it was given, and what happened to it, as it is left.
struct DiaryScene : engine::Scene {
    explicit DiaryScene(ST::List opening) : Scene("DiaryScene"), diary(std::move(opening)) { bindTouch(); }

    void note(const std::string& what, engine::Vec2 point) {
        diary.push_back(what + " " + std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y)));
    }
    engine::BeganSign onTouchBegan(const engine::Touch& touch) override {
        note("down", touch.point);
        return engine::SIGN_TOUCH_BEGAN_SWALLOWS;
    }
    void onTouchEnded(const engine::Touch& touch) override { note("up", touch.point); }
    void onBackKey() override { diary.emplace_back("back"); }
    // Writing this late puts touches that end during closing into the table too.
    void onExitTransitionStart() override { ST::setTable("diary", diary); }

    ST::List diary;
};

// Kept out of line so that the function has a frame of its own, which the trace test looks for by
// name.
[[gnu::noinline]] void stumble() {
    throw std::runtime_error("stumbled");
}

struct BrokenScene : engine::Scene {
    explicit BrokenScene(const SecondSceneParams&) : Scene("BrokenScene") { stumble(); }
};

struct BrokenHospital : engine::Scene {
    explicit BrokenHospital(const HospitalSceneParams&) : Scene("HospitalScene") { stumble(); }
};

struct ApplicationTest : support::GameTest {};

TEST_F(ApplicationTest, ASceneThatThrowsWhileItIsBuiltGivesWayToTheHospitalAtItsReturnPlace) {
    start({.firstScene = ""});
    GameBase::get().addScene<BrokenScene, SecondSceneParams>("broken");
    // The floor travels in the parameters of the scene that fails, and the hospital must open on
    // that same floor, 3.
    GameBase::get().enterScene("broken", SecondSceneParams{.floorIndex = 3});
    game().wait(1);
    EXPECT_EQ(game().sceneName(), "hospital");
    EXPECT_EQ(hospital::mainLayer()._nowIndex, 3);
    EXPECT_THAT(std::exchange(game().faults(), {}), ElementsAre("error: stumbled"));
}

TEST_F(ApplicationTest, AGameWhoseHospitalCannotBeBuiltAnywhereClosesInsteadOfShowingABlankScreen) {
    const support::TempFolder folder;
    Application app({.dataDir = folder.path(), .firstScene = ""});
    GameBase::get().addScene<BrokenScene, SecondSceneParams>("broken");
    // Takes the name under which the fallback looks for the hospital, so the fallback throws as
    // well.
    GameBase::get().addScene<BrokenHospital, HospitalSceneParams>("hospital");
    GameBase::get().enterScene("broken", SecondSceneParams{.floorIndex = 3});
    app.step();
    EXPECT_TRUE(app.isClosing());
    // An application that is already closing makes the loop return at once with false.
    EXPECT_FALSE(runMainLoop(app));
    const std::string log = support::readText(folder.path() / engine::ReleaseLog::kFileName);
    EXPECT_THAT(log, HasSubstr("the hospital cannot be built; the game closes"));
}

TEST_F(ApplicationTest, AnErrorIsReportedWithTheTraceOfItsThrowAndTheGameGoesOn) {
    engine::Scene& scene = start({.firstScene = ""}).scene();
    scene.plan(stumble, 0.1);
    // Planned after the throw at 0.1 s, so its event in the log proves that the game still runs.
    scene.plan([] { host::eventStats::recordrtvwkp004("vision"); }, 0.2);
    engine::make<engine::Sprite>("nowhere.png").to(scene);
    game().wait(0.3);

    // The missing picture comes first because the sprite is made at once, before any planned work
    // runs.
    EXPECT_THAT(std::exchange(game().faults(), {}), ElementsAre(HasSubstr("nowhere.png"), "error: stumbled"));
    EXPECT_THAT(game().log().events, ElementsAre("recordrtvwkp004:vision"));
    // The pattern wants a quoted version, the module, the tag of a scene without a name and the
    // message, then a trace line that contains "stumble".
    EXPECT_THAT(support::readText(game().dataDir() / host::CrashReports::kFileName),
                testing::ContainsRegex("'[0-9.]+'\\(kelvora\\)\\[noNameScene\\]stumbled\n  at [^\n]*stumble"));
}

TEST_F(ApplicationTest, ClosingRunsTheExitHooksAndSavesWhatTheyWrite) {
    start({.firstScene = ""});
    GameBase::get().addScene<DiaryScene, ST::List>("diary");
    game().enter("diary", ST::List{"dear diary"});
    // An unknown name throws to the caller and leaves the diary scene in place: the touch that
    // follows still reaches it.
    EXPECT_THROW(game().enter("nowhere"), std::invalid_argument);
    // The finger is never lifted by the test. The "up 10 20" in the saved diary comes from the
    // restart, which has to end the touch before the exit hook stores the table.
    game().down({10, 20});
    game().restart();
    EXPECT_EQ(ST::getTable<ST::List>("diary"), (ST::List{"dear diary", "down 10 20", "up 10 20"}));
}

TEST_F(ApplicationTest, WhatTheSaveSaysAsItOpensGoesIntoTheLog) {
    const support::TempFolder folder;
    // Written before the game starts, so that the save meets an unreadable file as it opens.
    support::writeText(folder.path() / duredirodoz::SaveFile::kFileName, "this was never a database file");
    start({.dataDir = folder.path(), .firstScene = ""});
    EXPECT_THAT(support::readText(folder.path() / engine::ReleaseLog::kFileName), HasSubstr("cannot be read"));
}

TEST_F(ApplicationTest, AFailedStepIsReportedAndEndsTheStartUp) {
    const support::TempFolder folder;
    fs::create_directory(folder.path() / "src");
    // The resources are real but "src" is empty, so start-up gets as far as config.json and fails
    // there.
    fs::create_directory_symlink(support::dataFolder() / "res", folder.path() / "res");
    EXPECT_THROW(Application({.dataDir = folder.path(), .assetDir = folder.path()}), std::runtime_error);
    EXPECT_THAT(support::readText(folder.path() / host::CrashReports::kFileName), HasSubstr("[nullScene]config.json"));
    // The failure comes before the save is created, and so leaves no file behind.
    EXPECT_FALSE(fs::exists(folder.path() / "save.sqlite"));
}

/// An X server of its own, which is this process's display for as long as it lives.
class VirtualDisplay {
public:
    // The shell prints its process id and then becomes Xvfb through exec, which keeps that id.
    // With -displayfd 1 the server picks a free display and prints its number to the same pipe, so
    // the two numbers read below are the process and the display.
    VirtualDisplay() : _server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 800x600x24 -noreset", "r")) {
        int number = 0;
        // Blocks until the server has reported its display, so no window is opened too early.
        if (std::fscanf(_server, "%d %d", &_process, &number) != 2) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        // The signal must come before pclose(), which waits for the process to end and would
        // otherwise hang.
        kill(_process, SIGTERM);
        pclose(_server);
    }

private:
    FILE* _server;
    pid_t _process = 0;
};

TEST_F(ApplicationTest, ARealWindowTakesMouseEscapeResizingAndSigterm) {
    const support::TempFolder folder;
    // Declared before the application, so the environment is set when the window opens and the
    // server outlives it.
    const VirtualDisplay display;
    Application app({.dataDir = folder.path(), .window = {.title = "Diary", .size = {480, 270}}, .firstScene = ""});
    GameBase::get().addScene<DiaryScene, ST::List>("diary");
    GameBase::get().enterScene("diary");
    app.step();

    // Each round of xdotool waits until the game has seen the one before.
    const auto act = [](const std::string& commands) {
        // "search --sync" waits for a window with this title, and the commands after it refer to
        // that window as %1.
        ASSERT_EQ(std::system(("xdotool search --sync --name Diary " + commands).c_str()), 0);
    };
    auto& scene = dynamic_cast<DiaryScene&>(*engine::Director::get().scene());
    // Window points are doubled and y is turned upside down: 100,70 in a 480x270 window becomes
    // 200, 540 - 140 = 400. After the resize to 480x360 the old scene keeps its shape, with a bar
    // of 45 above and below, so 100,115 lands on 200,400 again. The last press is not released by
    // xdotool; the closing does that.
    const std::vector<std::function<void()>> afterEntry{
        [&] { act("windowfocus --sync mousemove -w %1 100 70 mousedown 1"); },
        [&] { act("mousemove -w %1 200 170 mouseup 1"); },
        [&] { act("windowsize --sync %1 480 360 key --window 0 Escape"); },
        [&] { act("mousemove -w %1 100 115 mousedown 1"); },
        [] { std::raise(SIGTERM); },
    };
    std::size_t done = 0;
    const std::function<void()> next = [&] {
        // Every round adds one line to the diary, so round n may start when the diary has n lines.
        // Polling keeps the main loop free to handle the events in between.
        if (done == scene.diary.size() && done < afterEntry.size()) afterEntry[done++]();
        scene.plan(next, 0.05);
    };
    next();
    // A lost event would leave the rounds waiting for ever. This ends the loop after 30 seconds,
    // and the diary check then fails.
    scene.plan([] { std::raise(SIGTERM); }, 30);
    runMainLoop(app);

    // Must be read before another scene is entered, since `scene` refers to the one that the
    // Director still holds. A resize does not change a scene that is already built; the next one
    // gets 720 of height from the 480x360 window.
    EXPECT_EQ(scene.contentSize(), engine::Size(960, 540));
    EXPECT_THAT(scene.diary, ElementsAre("down 200 400", "up 400 200", "back", "down 200 400", "up 200 400"));
    GameBase::get().enterScene("diary");
    app.step();
    EXPECT_EQ(engine::Director::get().scene()->contentSize(), engine::Size(960, 720));
}

} // namespace
} // namespace kelvora
