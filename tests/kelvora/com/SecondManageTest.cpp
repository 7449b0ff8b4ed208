/*
 * Tests the demand manager on the round from a hospital floor into a mini-game and back, with a
 * bare hospital and an empty game as the two scenes. The hospital hands over its roles and
 * entrance when it renders, so a test visits a floor before it raises a demand and enters the
 * game. On the way back the new hospital's parameters, the saved roles, the storage and the
 * entrance show what the manager did.
 */
#include "kelvora/com/SecondManage.hpp"

#include "duredirodoz/zv/GameBase.hpp"
#include "host/life/LifeTool.hpp"
#include "host/roles/Role.hpp"
#include "host/roles/RoleConfig.hpp"
#include "kelvora/com/BadgeContor.hpp"
#include "kelvora/com/BadgeUi.hpp"
#include "kelvora/com/BaseSecondLayer.hpp"
#include "kelvora/com/HospitalDataConfig.hpp"
#include "support/GameTest.hpp"

namespace kelvora {
namespace {

using testing::ElementsAre;

// The seeded roles, the floor layer and the filter over the role records all have to use this same
// name, or the hospital would find nobody.
const std::string kWorld = "bare";

// Keeps what the manager tells it: one entry in updates per call, holding its isInit flag, and the
// last result that came back from a game.
struct Entrance : Node, SecondaryEntrance {
    void updateStatus(bool isInit) override { updates.push_back(isInit); }
    void finishFeedbackEvent(const SecondLayerInfo& info) override { result = info; }

    std::vector<bool> updates;
    std::optional<SecondLayerInfo> result;
};

/// The least that a hospital does for the demand manager: bare floors, roles, a curtain and one entrance.
struct BareHospital : Scene {
    explicit BareHospital(const HospitalSceneParams& given) : Scene("HospitalScene"), params(given) {}

    void onRender() override {
        const FloorShape shape{{{0, 20}, {6000, 20}, {6000, 240}, {0, 240}}, 0, 6000};
        make<LifeLayer>(*this, kWorld).to(*this).openFloor(params.nowIndex.value_or(1), shape);
        make<CurtainLayer>(*this, false).to(*this, CurtainLayer::kZ);
        LifeTool::buildFloor();

        SecondManage& manage = SecondManage::get();
        Entrance& entrance = make<Entrance>().to(*this);
        entrance._secondName = "atm";
        manage.insertSecondaryEntranceList(entrance);
        // These are records, not nodes on the open floor, so roles who stand on other floors are
        // handed over as well.
        for (const NodeRecord& role : LifeTool::roleRecords()) {
            if (role.sceneId == kWorld) manage.insertToRoleList(role);
        }
        // The entrance and the roles must be in the manager's lists by now. The finish comes last,
        // because it passes the game's result on to the entrance.
        manage.updateStatusAllEntrance();
        manage.finishSecondLayer(params.finishSecondName);
    }

    const HospitalSceneParams params;
};

/// A mini-game with nothing in it.
struct BareGame : BaseSecondLayer {
    static constexpr const char* kSceneName = "AtmScene";
    using BaseSecondLayer::BaseSecondLayer;
};

class SecondManageTest : public support::GameTest {
protected:
    /// On the fourth floor: a sad child, a rabbit, a baby and a doctor.
    void SetUp() override {
        start({.firstScene = ""});
        zv::GameBase::get().addScene<BareHospital, HospitalSceneParams>("hospital");
        zv::GameBase::get().addScene<SceneOf<BareGame>, SecondSceneParams>("atm");
        std::vector<LayoutEntry> roles;
        for (const char* name : {"3", "21", "31", "1"}) {
            // Copies the config entry, so the place and the sad face below are set for this test's
            // roles alone.
            roles.push_back(*findRoleConfig(name));
            roles.back().params.set("position", Vec2{300, 100}).set("emojiName", "sad");
        }
        LifeWorld::get().saved().seed(kWorld, 4, "bare", roles);
    }

    static SecondManage& manage() { return SecondManage::get(); }
    static const NodeRecord& child() { return *LifeWorld::get().saved().find(*manage().getRoleByName("3")); }
    static double storedBadges() { return ST::getNumber(BadgeContor::kAmountKey).value(); }

    void visit(int floor) { game().enter("hospital", HospitalSceneParams{.nowIndex = floor}); }
    void demand(const char* secondName) {
        // Puts the wanted treatment at the head of the queue, where the next demand is taken from.
        // "scald" stays behind it and later shows where a finished treatment is queued again.
        manage().saveAwaitDemandList({secondName, "scald"});
        ASSERT_TRUE(manage().addDemandEvent());
    }
    BareGame& enterGame() {
        manage().enterSecondLayer("atm");
        BareGame& main = game().await<BareGame>();
        // Gives the curtain time to open, so that the test's next step meets a game that is ready
        // for it.
        game().wait(1);
        return main;
    }
    std::string shownBadges() {
        std::string digits;
        for (const Sprite* digit : game().find<BadgeUi>()->childrenOf<Sprite>()) {
            // The folder part is 14 characters long, so the character at 14 is the digit:
            // "common/ui/num/7.png" gives 7. Other sprites of the badge display are passed over.
            if (digit->image().starts_with("common/ui/num/")) digits += digit->image()[14];
        }
        return digits;
    }
};

TEST_F(SecondManageTest, TheInitWritesDefaultsForUnsetAndIllKindedKeysAndKeepsTheRest) {
    EXPECT_EQ(ST::getString(kFirstGuideKey), "1");
    EXPECT_EQ(storedBadges(), 0);
    EXPECT_EQ(ST::getTable<ST::Map>(DemandBook::kDemandListKey), ST::Map{});

    ST::setString(kFirstGuideKey, "2");
    ST::setNumber(BadgeContor::kAmountKey, 12);
    ST::setTable(DemandBook::kDemandListKey, ST::Map{{"car", "21"}});
    ST::setTable(DemandBook::kAwaitDemandListKey, ST::List{"atm"});
    // A number where a list belongs: the init must replace it with an empty list, while the four
    // well-formed keys above survive the restart.
    ST::setNumber(DemandBook::kAwaitDemanderListKey, 5);
    game().restart();
    EXPECT_EQ(ST::getString(kFirstGuideKey), "2");
    EXPECT_EQ(BadgeContor::get().BADGE_AMOUNT(), 12);
    EXPECT_EQ(manage().getRoleNameBySecondName("car"), "21");
    EXPECT_THAT(manage().AWAIT_DEMAND_LIST(), ElementsAre("atm"));
    EXPECT_EQ(ST::getTable<ST::List>(DemandBook::kAwaitDemanderListKey), ST::List{});
}

TEST_F(SecondManageTest, RolesOfOtherFloorsAskButNeverBabiesOrStaffAndTheEntranceHearsOfIt) {
    visit(1);
    EXPECT_THAT(manage().getHumanRoles(), ElementsAre("3"));
    EXPECT_THAT(manage().getSpecialRoles(), ElementsAre("21"));
    demand("atm");
    // Rendering told the entrance nothing, as there was no demand yet; the one entry comes from
    // the new demand, with isInit false. The next hospital is built while the demand stands, so
    // its entrance hears true.
    EXPECT_THAT(game().find<Entrance>()->updates, ElementsAre(false));
    visit(2);
    EXPECT_THAT(game().find<Entrance>()->updates, ElementsAre(true));

    // A removed entrance must leave the manager's list too, or the manager would go on pointing to
    // a node that is gone.
    game().find<Entrance>()->remove();
    EXPECT_EQ(manage().getSecondaryEntranceByName("atm"), nullptr);
}

TEST_F(SecondManageTest, ThePatientMovesToTheNearerPlaceAndKeepsWaitingAfterAnEarlyReturn) {
    visit(4);
    demand("atm");
    const struct {
        int from, to;
        Vec2 place;
    } trips[] = {{4, 4, {2680, 220}}, {3, 1, {3400, 200}}, {5, 4, {2680, 220}}};
    // The demand is raised once, before the loop. Each further trip works only because the early
    // return before it left the same patient waiting, and it starts with the patient where that
    // trip put it.
    for (const auto& [from, to, place] : trips) {
        visit(from);
        const BareGame& main = enterGame();
        // Compares addresses: the game must refer to the entry in the manager's table itself, not
        // to a copy.
        EXPECT_EQ(&main.getRoleInfo(), &manage().SECOND_ROLES_CONFIG.at("3"));
        game().back();
        EXPECT_EQ(game().await<BareHospital>().params.nowIndex, to);
        EXPECT_EQ(LifeTool::nodeOf(child().id)->point(), place);
    }
    EXPECT_EQ(manage().getRoleNameBySecondName("atm"), "3");
    EXPECT_EQ(storedBadges(), 0);
}

TEST_F(SecondManageTest, AFinishHappensOnceAndBringsBadgeResultLaughAndRelief) {
    visit(1);
    demand("atm");
    BareGame& main = enterGame();
    manage().saveSecondLayerInfoByName("atm", AtmResult{300});
    main.finishIncentive();
    game().wait(1);
    // A second finish and the back key both arrive while the first finish is still playing out.
    // Neither may start another scene change, cut the ending short or earn a second badge.
    main.finishIncentive();
    game().back();
    EXPECT_FALSE(main.beginSceneChange());
    game().wait(2.4);
    EXPECT_TRUE(main.getScene()->getButtonLayer().isCurtainOpen());
    game().await<BareHospital>();
    game().wait(2);

    EXPECT_THAT(game().log().events,
                ElementsAre("recordSecondTimeStart:atm", "recordSecondTimeEnd", "recordrtvwkp005:atm"));
    EXPECT_EQ(storedBadges(), 1);
    EXPECT_EQ(std::get<AtmResult>(*game().find<Entrance>()->result).amount, 300);
    EXPECT_FALSE(manage().isExistDemands());
    EXPECT_THAT(manage().AWAIT_DEMAND_LIST(), ElementsAre("scald", "atm"));
    EXPECT_FALSE(child().params.has("emojiName"));
    const RoleFigure& figure = *game().find<RoleFigure>();
    EXPECT_EQ(figure.face(), Face::Laugh);
    // The laugh still shows two seconds after the return and has given way to the calm face by 5.1
    // seconds.
    game().wait(3.1);
    EXPECT_EQ(figure.face(), Face::Calm);
}

TEST_F(SecondManageTest, WithoutAWaitingPatientNobodyMovesAndTheChildComesBackToWhereItWas) {
    visit(3);
    // Scrolls the floor, so that the return can be seen to restore the view as well as the floor
    // number. With no demand there is no patient to bring along: the child stays on the fourth
    // floor, though the badge is still earned.
    LifeTool::rootNode().px(-500);
    enterGame().finishIncentive();
    const HospitalSceneParams& back = game().await<BareHospital>().params;
    EXPECT_EQ(back.nowIndex, 3);
    EXPECT_EQ(back.nowBgPoint, Vec2(-500, 0));
    EXPECT_EQ(child().nowIndex, 4);
    game().wait(2);
    EXPECT_EQ(storedBadges(), 1);
}

TEST_F(SecondManageTest, AGameThatIsNotInTheTableLeadsBackIntoTheHospital) {
    visit(2);
    // The reference turns empty once its scene is destroyed. Without waiting for that, the old
    // hospital, also on floor 2, could be taken for the new one.
    const Ref<Scene> before = game().scene();
    manage().enterSecondLayer("bakery");
    game().waitUntil([&] { return !before; });
    EXPECT_EQ(game().await<BareHospital>().params.nowIndex, 2);
}

TEST_F(SecondManageTest, ABadgeIsStoredAndCountedOnTwoDigitsWhenItLands) {
    visit(1);
    const struct {
        int count;
        const char *before, *after;
    } awards[] = {{0, "00", "01"}, {19, "19", "20"}, {99, "99", "99"}};
    for (const auto& [count, before, after] : awards) {
        BadgeContor::get().saveBadgeAmount(count);
        BadgeContor::get().onGetBadge();
        // The badge lands between 1.75 and 1.9 seconds. Until then both the display and the
        // storage hold the old amount, and then they change together.
        game().wait(1.75);
        EXPECT_EQ(shownBadges(), before);
        EXPECT_EQ(storedBadges(), count);
        game().wait(0.15);
        EXPECT_EQ(shownBadges(), after);
        EXPECT_EQ(storedBadges(), count + 1);
        game().wait(0.4);
        EXPECT_FALSE(game().find<BadgeUi>());
    }
}

} // namespace
} // namespace kelvora
