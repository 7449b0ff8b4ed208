/*
 * Checks the drawn figure of a role against the game's own pictures: that each face and outfit has
 * its images, that the body has the expected size and that poses undo one another. The pictures
 * are installed by a base class of the fixture, and a request for one that does not exist fails
 * the running test. Figures are added to a stage whose time the tests move forward.
 */
#include "host/roles/RoleFigure.hpp"

#include "engine/Stage.hpp"
#include "engine/action/Steps.hpp"
#include "engine/files/Files.hpp"
#include "engine/render/Picture.hpp"
#include "host/roles/Outfit.hpp"
#include "support/Folders.hpp"

namespace host {
namespace {

constexpr Face kFaces[] = {Face::Sad, Face::Laugh, Face::Proud, Face::Happy, Face::Amazed, Face::Asleep, Face::Calm};

/// Installs the game's own pictures, and fails on any that is missing.
struct GamePictures {
    GamePictures() {
        files.addSearchPath("res");
        files.onMissing = [](const std::string& asset) { ADD_FAILURE() << "missing " << asset; };
        // Made last, once the search path and the handler are set; the optional is what allows it
        // to wait until then.
        catalog.emplace();
    }

    engine::Files files{support::dataFolder()};
    std::optional<engine::PictureCatalog> catalog;
};

// `GamePictures` comes first among the bases, so the pictures are installed before the stage is
// constructed and are destroyed after it.
class RoleFigureTest : protected GamePictures, public engine::Stage {
protected:
    // The name has to be in the cast, as the result of the lookup is dereferenced unchecked.
    RoleFigure& add(std::string_view name) { return engine::make<RoleFigure>(*findCastMember(name)).to(scene()); }
};

TEST_F(RoleFigureTest, EveryCharacterFaceAndOutfitHasItsPictures) {
    for (const CastMember& member : cast()) {
        RoleFigure& figure = add(member.name);
        EXPECT_EQ(figure.outfit(), member.outfit);
        for (const Face face : kFaces) figure.playEmoji(face);
        // Asking for a picture is the test: the handler reports it if it cannot be found.
        catalog->picture(member.picture("sole"));
        catalog->picture("common/role_head/" + std::string(member.name) + ".png");
    }
    RoleFigure& model = add("9");
    model.setPose(Pose::Sitting);
    for (const Outfit& outfit : outfits()) {
        model.setOutfit(outfit.tag);
        // Compared both ways, so a trouser picture for an outfit marked as having none fails too.
        EXPECT_EQ(catalog->contains(outfit.picture("trouser")), outfit.hasTrousers) << outfit.tag;
        // Underwear is not expected to have pictures of lying loose or folded.
        if (outfit.tag == kUnderwearTag) continue;
        catalog->picture(outfit.picture("loose"));
        catalog->picture(outfit.picture("folded"));
    }
    model.setOutfit(-1);
    // A tag that no outfit has falls back to underwear.
    EXPECT_EQ(model.outfit(), kUnderwearTag);
}

TEST_F(RoleFigureTest, TheWholeBoxStandsOnTheOriginAndIsAboutTheStandingSize) {
    for (const CastMember& member : cast()) {
        SCOPED_TRACE(member.name);
        RoleFigure& figure = add(member.name);
        // The shadow would otherwise count towards the box.
        figure.setShadowVisible(false);
        const engine::Rect box = figure.getCascadeBoundingBox();
        EXPECT_NEAR(box.bottomCentre().x, 0, 1);
        EXPECT_NEAR(box.y, 0, 3);
        EXPECT_NEAR(box.w, figure.standingSize().w, 30);
        EXPECT_NEAR(box.h, figure.standingSize().h, 36);
        EXPECT_LT((figure.head().mouth().worldpoint() - figure.mouthPoint()).length(), 0.01);
    }
}

TEST_F(RoleFigureTest, StandingUndoesWhatGesturesAndPropsDidToTheJoints) {
    RoleFigure& figure = add("9");
    const engine::Rect standing = figure.getCascadeBoundingBox();
    figure.playEmoji(Face::Laugh);
    wait(0.2);
    figure.setPose(Pose::Sitting);
    // Stops the leg's own movement first, so that the 40 degrees stay until the pose changes. The
    // head's endless turning is left running, for standing up to end.
    figure.leg(Side::Left).stopAllActions();
    figure.leg(Side::Left).rotate(40);
    figure.head().cycle({engine::steps::rotateBy(0.5, 20)});
    wait(1);

    figure.setPose(Pose::Standing);
    wait(1);
    EXPECT_EQ(figure.leg(Side::Left).rotate(), 0);
    EXPECT_NEAR(figure.getCascadeBoundingBox().w, standing.w, 0.01);
    EXPECT_NEAR(figure.getCascadeBoundingBox().h, standing.h, 2);
}

TEST_F(RoleFigureTest, WhatIsHeldStaysUprightThroughPosesAndGestures) {
    RoleFigure& figure = add("13");
    figure.setHolding(Side::Left, true);
    for (const Pose pose : {Pose::Dangling, Pose::Falling, Pose::Sitting, Pose::Standing}) {
        figure.setPose(pose);
        figure.playEmoji(Face::Amazed);
        wait(0.5);
        // `b` is the part of the matrix that a turn brings in, so zero means that the hand is
        // level in the world, however the arm above it is bent.
        EXPECT_NEAR(figure.hand(Side::Left).worldTransform().b, 0, 1e-6);
        EXPECT_LT(figure.hand(Side::Left).worldpoint().x, -60);
    }
}

TEST_F(RoleFigureTest, ABlinkNeverOpensASleepersEyes) {
    RoleFigure& figure = add("9");
    const engine::Sprite& eyes = figure.head().eyes();
    // A copy of the first image name. The loop below steps until the eyes change, for six seconds
    // at most, which leaves the figure in the middle of a blink.
    const std::string open = eyes.image();
    while (eyes.image() == open && director.time() < 6) director.step();
    ASSERT_NE(eyes.image(), open);

    // Falling asleep during the blink: its end must not put the open eyes back.
    figure.setFace(Face::Asleep);
    wait(1);
    EXPECT_EQ(eyes.image(), "cast/face/eyes_shut.png");
}

} // namespace
} // namespace host
