/*
 * Builds an armature-based node from a skeleton's name, an armature and a movement, places it in
 * the scene and counts the loops it reports to its overridden handler until it is stopped.
 */
#include "host/ArmatureBase.hpp"

#include "support/DataStage.hpp"

namespace host {
namespace {

using namespace engine;
using ArmatureBaseTest = support::DataStage;

struct Germ : ArmatureBase {
    Germ() : ArmatureBase({"bone/washcar/red", "HXJ_gugedongzuo", "HXJ_huxi"}) {}

    void movementHandler(Armature&, MovementEvent event, const std::string&) override {
        if (event == MovementEvent::LoopComplete) ++loops;
    }

    int loops = 0;
};

TEST_F(ArmatureBaseTest, StandsCentredAndHearsOfItsLoopsUntilItIsStopped) {
    Germ& germ = make<Germ>().to(scene());
    germ.p(200, 100);
    EXPECT_FALSE(germ.worldBox().empty());
    EXPECT_EQ(germ.children().front()->worldBox().centre(), Vec2(200, 100));

    wait(10);
    EXPECT_GT(germ.loops, 1);
    // Cleared just before stopping, so that a single loop reported during the next ten seconds
    // fails the test.
    germ.loops = 0;
    germ.stop();
    wait(10);
    EXPECT_EQ(germ.loops, 0);
}

} // namespace
} // namespace host
