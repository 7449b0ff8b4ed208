/*
 * Checks the decorations that react to touch: a swinging picture, a photo board, a rug and a
 * plant. Positions are compared after reloads or rides, where a half-finished movement could have
 * been saved as the resting place.
 */
#include "kelvora/app/hospital/node/leisure/S_carpet.hpp"
#include "kelvora/app/hospital/node/leisure/S_chlorophytum.hpp"
#include "kelvora/app/hospital/node/leisure/S_message_board.hpp"
#include "kelvora/app/hospital/node/leisure/S_picture.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

struct OrnamentsTest : support::HospitalTest {};

TEST_F(OrnamentsTest, APictureLeftSwingingDoesNotDrift) {
    open(1);
    const Vec2 nail = prop<S_picture>(1).point();
    for (int visit = 0; visit < 3; ++visit) {
        tapOn(prop<S_picture>(1));
        game().wait(0.2);
        // Confirms that the picture is still in mid-swing when the floor is left; at rest it
        // couldn't show any drift.
        EXPECT_NE(prop<S_picture>(1).rotate(), 0);
        visit == 0 ? restart() : rideAwayAndBack();
        EXPECT_EQ(prop<S_picture>(1).point(), nail);
        // The list must not grow when the floor is built again.
        EXPECT_EQ(mainLayer()._pictures.size(), 3u);
    }
}

TEST_F(OrnamentsTest, TheBoardKeepsBothKindsOfPhotoWithinItsEdges) {
    open(3);
    for (const char* kind : {"D_photo", "D_photo2"}) {
        auto& board = prop<S_message_board>();
        Movable& photo = spawn(kind);
        // The drop point is 10 beyond the board's right edge, so the photo has to be pulled back
        // until its far corner is at 220, 140.
        carry(photo, board, {board.cw() + 10, 130});
        const RecordId id = photo._myInfo.id;
        restart();
        ASSERT_EQ(again(id).holder(), &prop<S_message_board>());
        const Rect box = again(id).box();
        EXPECT_NEAR(box.x + box.w, 220, 1e-3);
        EXPECT_NEAR(box.y + box.h, 140, 1e-3);
        carryToFloor(again(id));
        EXPECT_TRUE(isOnFloor(again(id)));
    }
    Movable& toy = spawn("D_toy");
    carry(toy, prop<S_message_board>(), {100, 60});
    EXPECT_NE(toy.holder(), &prop<S_message_board>());
}

TEST_F(OrnamentsTest, OnlyAClearDragOnARugScrolls) {
    open(5);
    auto& rug = prop<S_carpet>(3);
    // A short drag is tried before and after a long one, so an earlier scroll can't change what
    // counts as clear.
    for (const double reach : {30, 120, 30}) {
        bringIntoView(rug);
        const double before = LifeTool::rootNode().px();
        const Vec2 from = game().centreOf(rug);
        game().drag(from, from + Vec2{reach, 0});
        EXPECT_EQ(LifeTool::rootNode().px() != before, reach > 40) << reach;
        game().wait(2);
    }
}

TEST_F(OrnamentsTest, ThePlantFinishesOneSwingBeforeTheNext) {
    open(3);
    for (int tap = 0; tap < 3; ++tap) {
        tapOn(prop<S_chlorophytum>(), Vec2{25, 45});
        game().wait(2.5);
    }
    // Three taps 2.5 seconds apart start two swings: the second tap falls into the first swing and
    // is ignored.
    EXPECT_EQ(timesHeard("sfx26108007"), 2);
}

} // namespace
} // namespace kelvora::hospital
