/*
 * Plays a first visit in the real program with mouse and keyboard, then starts it again on the
 * same folder to see that the visit was kept. A rehearsal in windowless sessions first finds where
 * to click, as parts of the window. The test then learns what the program did from outside,
 * through its event log and through copies of its save.
 */
#include "kelvora/app/hospital/node/phone/Phone.hpp"
#include "kelvora/app/hospital/node/phone/UiItem.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "support/Desktop.hpp"
#include "support/HospitalTest.hpp"
#include "support/TextFile.hpp"

#include <thread>

namespace kelvora::hospital {
namespace {

using namespace std::chrono_literals;
using support::Session;

constexpr Size kWide{640, 360};
constexpr Size kSquarish{480, 360};
constexpr Vec2 kCarried{90, 0};
/// In floor units.
constexpr double kNear = 30;

/// The real program runs on wall time and a seed of its own, so a test learns beforehand, from a game without a
/// window, where things are, and repeats each input until it has had its effect.
class WindowTest : public testing::Test {
protected:
    // Gives a share of the current view, so the middle is {0.5, 0.5}. It reads the shared V, so it
    // has to be called while the session that the point comes from is still alive.
    static Vec2 partOfWindow(Vec2 point) { return {point.x / V.w, point.y / V.h}; }

    void rehearse() {
        {
            // The block ends this game before the wide one starts, as both work on the same shared
            // view and world.
            const Session game({.size = kSquarish});
            squarishPhone = partOfWindow(Session::centreOf(*game.find<Phone>()));
        }
        Session game({.size = kWide});
        support::HospitalVisit().visit(game, 1);
        // One of the staff, whom no treatment calls away.
        for (const Role* role : LifeTool::rootNode().childrenOf<Role>()) {
            const Vec2 middle = Session::centreOf(*role);
            // Staff near the left and right edges are passed over, since they are about to be
            // dragged 90 to the side.
            if (!SecondManage::noDemandRoles(role->_name) || !V.box().scaled(0.7, 1).contains(middle)) continue;
            carried = role->_myInfo.id;
            home = {partOfWindow(middle), role->px()};
            game.drag(middle, middle + kCarried);
            game.wait(1);
            away = {partOfWindow(Session::centreOf(*role)), role->px()};
            // Savings are matched to within kNear, 30 units, so places more than 60 apart cannot
            // be mistaken for each other. A role that ended up in a holder or moved too little is
            // given up, and an empty id after the loop means that nobody was found.
            if (!role->holder() && away.floorX > home.floorX + 2 * kNear) break;
            carried.clear();
        }
        phone = partOfWindow(Session::centreOf(*game.find<Phone>()));
        game.tap(*game.find<Phone>());
        game.wait(1);
        // The tiles are looked up after the tap and the wait, once the phone is open.
        firstTile = partOfWindow(Session::centreOf(*game.find<UiItem>()));
    }

    // Gives the input up to 12 times and watches for about 4 s after each, so a lasting failure
    // takes some 48 s. The input may happen more than once and must bear that.
    static bool repeat(const std::function<void()>& input, const std::function<bool()>& effect) {
        for (int tries = 0; tries < 12; ++tries) {
            input();
            for (const auto end = std::chrono::steady_clock::now() + 4s; std::chrono::steady_clock::now() < end;) {
                std::this_thread::sleep_for(300ms);
                if (effect()) return true;
            }
        }
        return false;
    }

    std::function<bool()> logged(const std::string& event) const {
        // The length is taken when the check is made, before the input, so the same event from
        // earlier in the log does not count.
        const std::size_t before = support::readText(folder.path() / "events.log").size();
        return [=, this] {
            return support::readText(folder.path() / "events.log").find(event, before) != std::string::npos;
        };
    }

    std::function<bool()> savedAt(double floorX) const {
        return [=, this] {
            // A second game cannot use the folder of the running one, so the save is loaded from a
            // copy. The carried id must be in it, as the result of find is used unchecked.
            const support::TempFolder copy;
            std::filesystem::copy(folder.path(), copy.path());
            const Session game({.dataDir = copy.path(), .firstScene = ""});
            return std::abs(LifeWorld::get().saved().find(carried)->params.point("position").x - floorX) < kNear;
        };
    }

    struct Place {
        Vec2 grip;
        double floorX;
    };

    support::TempFolder folder;
    support::Desktop desktop;
    RecordId carried;
    Place home, away;
    Vec2 phone, squarishPhone, firstTile;
};

TEST_F(WindowTest, AFirstVisitWithTheMouseIsThereAgainAtTheNextStart) {
    rehearse();
    ASSERT_FALSE(carried.empty()) << "none of the staff stands free in the first view";
    const auto escape = [&] { desktop.press("Escape"); };

    desktop.launch(folder.path(), kWide);
    // Given once, without repeat, because this drag is expected to change nothing.
    desktop.drag(home.grip, away.grip);
    ASSERT_TRUE(repeat([&] { desktop.click(phone); }, logged("recordrtvwkp002")));
    EXPECT_TRUE(savedAt(home.floorX)()) << "the guide lets nothing but the phone be touched";
    escape();
    ASSERT_TRUE(repeat([&] { desktop.drag(home.grip, away.grip); }, savedAt(away.floorX)));

    ASSERT_TRUE(repeat([&] { desktop.click(phone); }, logged("recordrtvwkp002")));
    ASSERT_TRUE(repeat([&] { desktop.click(firstTile); }, logged("recordSecondTimeStart:vision")));
    desktop.resize(kSquarish);
    ASSERT_TRUE(repeat(escape, logged("recordSecondTimeEnd")));
    // The phone's share of the window differs between the two shapes, hence the second rehearsed
    // place.
    ASSERT_TRUE(repeat([&] { desktop.click(squarishPhone); }, logged("recordrtvwkp002"))) << "in the new shape";
    EXPECT_EQ(desktop.close(), 0);

    desktop.launch(folder.path(), kWide);
    // The grip is at the place where the first run left the role. Its saved position is within 30
    // of there, hence more than 30 from home, so the check cannot hold before this drag has
    // worked.
    EXPECT_TRUE(repeat([&] { desktop.drag(away.grip, home.grip); }, savedAt(home.floorX)));
    EXPECT_EQ(desktop.close(), 0);
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        if (file.path().extension() != ".log") continue;
        EXPECT_THAT(support::readText(file), testing::Not(testing::ContainsRegex("ERROR|missing|damaged")));
    }
}

} // namespace
} // namespace kelvora::hospital
