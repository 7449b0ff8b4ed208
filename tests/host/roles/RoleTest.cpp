/*
 * Puts roles through poses, sleep and faces, and checks what a recovery restores and what it
 * leaves alone. The roles are added straight to the scene, so no floor or save takes part.
 */
#include "host/roles/Role.hpp"

#include "host/life/LifeTool.hpp"
#include "host/roles/RoleConfig.hpp"
#include "support/GameTest.hpp"

namespace host {
namespace {

/// Roles as the mini-games have them: without a floor or a record.
class RoleTest : public support::GameTest {
protected:
    RoleTest() { start({.firstScene = ""}); }

    Role& add(const LayoutEntry& record) {
        return dynamic_cast<Role&>(LifeTool::loadUIAndChild(record, game().scene()));
    }
};

TEST_F(RoleTest, EveryRoleRecoversFromEveryPose) {
    const std::function<void(Role&)> poses[] = {&Role::sitAction, &Role::lieAction,
                                                [](Role& role) { role.lieLeftAction(); }};
    for (const LayoutEntry& record : RoleConfig()) {
        Role& role = add(record);
        EXPECT_EQ(role.figure().outfit(), role.figure().member().outfit);
        for (const auto& pose : poses) {
            pose(role);
            // Sleep is laid over each pose, so that one recovery has to undo both the pose and the
            // face.
            role.play_sleep();
            EXPECT_NE(role._status, Role::Standing);
            role.recovery();
            EXPECT_EQ(role._status, Role::Standing);
            EXPECT_EQ(role.rotate(), 0);
            EXPECT_EQ(role.figure().face(), Face::Calm);
        }
    }
}

TEST_F(RoleTest, WakingKeepsTheAngleOfABackrest) {
    Role& role = add(*findRoleConfig("9"));
    role.lieAction();
    // Turned after lying down, as a sloping backrest would do. Recovery clears the role's own
    // turn, as the test above shows, but must keep an angle set from outside.
    role.rotate(-20);
    role.recovery();
    EXPECT_EQ(role.rotate(), -20);
}

TEST_F(RoleTest, ABriefFacePassesButAnEmojiStaysUntilItIsRecovered) {
    Role& role = add(*findRoleConfig("9"));
    role.play_happy();
    game().wait(3);
    EXPECT_EQ(role.figure().face(), Face::Calm);

    role.play_amazed();
    // Starts while the brief amazed face is still due to pass. When its time runs out, it must not
    // wipe the laugh, which lasts until `recoveryAct`.
    role.playEmojiAction("laugh");
    game().wait(3);
    EXPECT_EQ(role.figure().face(), Face::Laugh);
    EmojiActTool::recoveryAct(role);
    EXPECT_EQ(role.figure().face(), Face::Calm);
}

} // namespace
} // namespace host
