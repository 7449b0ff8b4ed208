/*
 * Tests how DemandBook pairs queued treatments with queued roles, on a save file in a temporary
 * folder. Each call of run() builds a new book over the same storage, so a second call stands for
 * a restart. The tests lay down queues before the run, add demands, and compare the stored lists
 * with the expected ones. The random generator has a fixed seed, so that every draw repeats.
 */
#include "kelvora/com/DemandBook.hpp"

#include "duredirodoz/storage/SaveFile.hpp"
#include "support/TempFolder.hpp"

#include <gmock/gmock.h>

#include <set>

namespace kelvora {
namespace {

namespace ST = duredirodoz::ST;
using Names = DemandBook::Names;
using testing::ElementsAre;

class DemandBookTest : public testing::Test {
protected:
    /// A new run of the game on the same storage, with people "h1"... and special roles "s1"...
    DemandBook& run(int humans, int specials) {
        // Emplacing destroys the previous book, so a reference from an earlier run() must not be
        // used any more. The generator is kept, and a later run goes on with new draws.
        DemandBook& book = _book.emplace(_random);
        // The stored queues go in before anybody is enrolled, so that enrolment meets the saved
        // order instead of being overwritten by it.
        book.saveAwaitDemandList(stored(DemandBook::kAwaitDemandListKey));
        book.saveAwaitDemanderList(stored(DemandBook::kAwaitDemanderListKey));
        for (int i = 1; i <= humans; ++i) book.enrol(named('h', i), DemandBook::RoleKind::Human);
        for (int i = 1; i <= specials; ++i) book.enrol(named('s', i), DemandBook::RoleKind::Special);
        return book;
    }

    static std::string named(char kind, int number) { return kind + std::to_string(number); }
    static Names stored(const char* key) { return ST::getTable<ST::List>(key).value_or(Names{}); }
    static ST::Map storedDemands() { return ST::getTable<ST::Map>(DemandBook::kDemandListKey).value_or(ST::Map{}); }

    // The order of these members counts: the save file needs the folder's path, and destruction in
    // reverse drops the book first and the folder last.
    support::TempFolder _folder;
    duredirodoz::SaveFile _save{_folder.path()};
    engine::Random _random{7};
    std::optional<DemandBook> _book;
};

TEST_F(DemandBookTest, SevenDemandsFollowTheQueueAndTheEighthChangesNothing) {
    DemandBook& book = run(6, 1);
    EXPECT_FALSE(book.isExistDemands());
    ASSERT_TRUE(book.addDemand());
    // The first demand has left the queue, so six treatments remain and must come out in just this
    // order. With "car" going to the special role, the six people are exactly enough for the
    // others.
    const Names queue = stored(DemandBook::kAwaitDemandListKey);
    EXPECT_THAT(queue, testing::UnorderedElementsAreArray(book.getIdleSecondLayer()));

    for (const std::string& next : queue) EXPECT_EQ(book.addDemand(), next);
    const ST::Map demands = storedDemands();
    EXPECT_EQ(demands.size(), 7U);
    EXPECT_EQ(demands.at("car"), "s1");
    EXPECT_FALSE(book.addDemand());
    EXPECT_EQ(storedDemands(), demands);
}

TEST_F(DemandBookTest, ATreatmentWithoutAFreeRoleGoesToTheEndOfTheQueue) {
    ST::setTable(DemandBook::kAwaitDemandListKey, Names{"car", "vision", "atm"});
    DemandBook& book = run(3, 0);
    // Three people are free, but "car" takes only special roles. The call gives no demand, yet it
    // moves "car" behind "atm", so that the next call reaches "vision" instead of being stuck.
    EXPECT_FALSE(book.addDemand());
    EXPECT_FALSE(book.isExistDemands());
    EXPECT_THAT(stored(DemandBook::kAwaitDemandListKey), ElementsAre("vision", "atm", "car"));
    EXPECT_EQ(book.addDemand(), "vision");
}

TEST_F(DemandBookTest, SpecialRolesStepInWhenNoPersonIsFree) {
    ST::setTable(DemandBook::kAwaitDemandListKey, Names{"vision", "atm"});
    DemandBook& book = run(1, 1);
    book.addDemand();
    book.addDemand();
    EXPECT_EQ(storedDemands(), (ST::Map{{"vision", "h1"}, {"atm", "s1"}}));
    EXPECT_FALSE(book.getRandomRole("dentist"));
}

TEST_F(DemandBookTest, AStoredQueueLosesStrangersAndDoublesAndKeepsItsOrder) {
    ST::setTable(DemandBook::kAwaitDemandListKey, Names{"car", "vision"});
    // "gone" is never enrolled and the second "h3" is a double; both drop out. "car" passes over
    // the people and takes s1, "vision" takes h3 as the first in line, and h1 and h2 are left.
    ST::setTable(DemandBook::kAwaitDemanderListKey, Names{"gone", "h3", "h1", "h3", "h2"});
    DemandBook& book = run(3, 1);
    book.addDemand();
    book.addDemand();
    EXPECT_EQ(storedDemands(), (ST::Map{{"car", "s1"}, {"vision", "h3"}}));
    EXPECT_THAT(stored(DemandBook::kAwaitDemanderListKey), ElementsAre("h1", "h2"));
}

TEST_F(DemandBookTest, NobodyWaitsTwiceOrIsSentAwayWhateverTheOrderOfDemandsVisitsAndRestarts) {
    run(5, 2);
    for (int turn = 0; turn < 2000; ++turn) {
        // One draw in six restarts, two end a visit and three ask for a new demand. The treatment
        // drawn for a visit may have no demand at that moment, which has to leave the lists just
        // as sound.
        const int event = _random.integer(0, 5);
        if (event == 0) {
            run(5, 2);
        } else if (event <= 2) {
            const std::string& name = DemandBook::getLayerNameByIndex(_random.integer(1, 7));
            _book->removeDemand(name);
            _book->insertDemandFromAwait(name);
        } else {
            const ST::Map before = storedDemands();
            _book->addDemand();
            ASSERT_THAT(storedDemands(), testing::IsSupersetOf(before));
        }

        Names roles = stored(DemandBook::kAwaitDemanderListKey);
        for (const auto& [treatment, role] : storedDemands()) roles.push_back(role);
        ASSERT_EQ(std::set(roles.begin(), roles.end()).size(), roles.size()) << "turn " << turn;
        // Without a demand for "car" the stand-by value "s" passes; with one, the role must be
        // special.
        ASSERT_EQ(_book->getRoleNameBySecondName("car").value_or("s").front(), 's') << "turn " << turn;
    }
}

} // namespace
} // namespace kelvora
