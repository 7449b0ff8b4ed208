/*
 * Runs the timed effects of the tools in a simulated game and checks what is on screen after given
 * waits. A test starts an effect on nodes of the running scene, lets game time pass with wait or
 * waitUntil, then reads scales, opacities, child counts or the log. Callbacks share one counter in
 * the fixture: count() raises it and secondsToCall() measures the time to its next rise, so the
 * effect is started just before the measuring. Many waits lie close to a moment of change, so a
 * different duration in an effect fails here.
 */
#include "duredirodoz/V.hpp"
#include "host/Globals.hpp"
#include "host/services/NV.hpp"
#include "kelvora/com/BaseSecondLayer.hpp"
#include "kelvora/com/DispensaryTools.hpp"
#include "support/GameTest.hpp"

namespace kelvora::DispensaryTools {
namespace {

using testing::Contains;

struct ToolEffectsTest : support::GameTest {
    void SetUp() override { start({.firstScene = ""}); }

    Node& addNode() { return make<Node>().to(game().scene()); }
    std::size_t shown(const std::string& picture) { return game().findPictures(picture).size(); }

    // Callbacks made here all raise the same counter, so a test with several of them sees only the
    // sum. They hold a pointer to the fixture and must not outlive it.
    Callback count() {
        return [this] { ++calls; };
    }
    /// The seconds until the next call of `count`.
    double secondsToCall() {
        // The count is copied when the predicate is made, so a call from before this point does
        // not end the wait.
        const double began = game().time();
        game().waitUntil([&, before = calls] { return calls > before; }, 5);
        return game().time() - began;
    }

    int calls = 0;
};

TEST_F(ToolEffectsTest, ASquashRefusesASecondWhileABounceGivesWayToIt) {
    Node& squashed = addNode().scale(2, 1);
    Node& bounced = addNode().scale(1.1);
    feedback(squashed);
    bounceActionOne(bounced, 1, 1, {.fn = count()});
    game().wait(0.1);
    // The rest scale expected below is 1.5, the mean of 2 and 1, and 1.65 is 1.1 times that.
    EXPECT_NEAR(squashed.scaleX(), 1.65, 0.02);
    feedback(squashed);
    // This bounce takes over from the one begun above, whose callback then never comes: calls is
    // still 0 at the end.
    bounceAction(bounced);
    game().wait(0.6);
    EXPECT_EQ(Vec2(squashed.scaleX(), squashed.scaleY()), Vec2(1.5, 1.5));
    EXPECT_FALSE(isfirst(squashed));
    EXPECT_EQ(bounced.scale(), 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(ToolEffectsTest, APulseReturnsToTheScaleAtRestEvenWhenBegunInASquash) {
    Node& node = addNode().scale(1.1);
    feedback(node);
    game().wait(0.1);
    // The pulse starts 0.1 s into the squash, when the scale is off its rest. Had it taken that
    // passing scale as its base, the node would not come back to exactly 1.1.
    openGuide(node);
    game().wait(3.15);
    EXPECT_NEAR(node.scale(), 1.3, 0.03);
    stopGuide(node);
    game().wait(4);
    EXPECT_EQ(node.scale(), 1.1);
}

TEST_F(ToolEffectsTest, BreathingComesBackToRestEveryRound) {
    Node& swaying = addNode();
    Node& squeezed = addNode().scale(2);
    breathing(swaying, 1.5, 10, 0.1, 4);
    EXPECT_EQ(scaleBreath(squeezed, 0.2, 0.1, 1), 1);
    // Without a node there is no result, and the plain call below only has to return.
    EXPECT_FALSE(scaleBreath(nullptr));
    breathing(nullptr);

    // The x scale swings by 0.2 and the y scale by 0.1 the other way about a rest of 2. The first
    // three waits add up to 2.5 s, and the last covers ten more spans of that length, so a drift
    // that adds up from round to round would show.
    for (const auto& [wait, x, y] : {std::tuple{1.0, 2.2, 1.9}, {1, 1.8, 2.1}, {0.5, 2, 2}, {25, 2, 2}}) {
        game().wait(wait);
        EXPECT_NEAR(squeezed.scaleX(), x, 0.01);
        EXPECT_NEAR(squeezed.scaleY(), y, 0.01);
    }
    // The angle runs between 10 - 4 and 10 + 4. The height is 1.5 in the middle and 0.1 less at
    // both ends, while the width stays as it is.
    for (const auto& [angle, height] : {std::pair{6.0, 1.4}, {10, 1.5}, {14, 1.4}, {10, 1.5}}) {
        game().waitUntil([&, angle = angle] { return std::abs(swaying.rotate() - angle) < 0.05; }, 7);
        EXPECT_NEAR(swaying.scaleY(), height, 0.01);
        EXPECT_EQ(swaying.scaleX(), 1.5);
    }
}

TEST_F(ToolEffectsTest, TheFullMaskCoversTheScreenAfterItsDelay) {
    const Node& mask = loadFullMask(addNode(), 0.5, 120, 1, 1);
    // The two looks, at 0.9 s and 1.6 s, lie on either side of the stretch from 1 s to 1 + 0.5 s
    // in which the mask appears.
    game().wait(0.9);
    EXPECT_EQ(mask.opacity(), 0);
    game().wait(0.7);
    EXPECT_EQ(mask.opacity(), 120);
    // A box that holds two opposite corners of the screen holds all of it.
    EXPECT_TRUE(mask.worldBox().contains(Vec2{0, 0}) &&
                mask.worldBox().contains(Vec2{duredirodoz::V.w, duredirodoz::V.h}));
}

TEST_F(ToolEffectsTest, ChangesOfParentStopActionsAndDifferInWhatTheyKeep) {
    Node& large = addNode().scale(2).rotate(30);
    Node& plain = addNode();
    Node& kept = make<Node>().to(large).p(10, 20).scale(0.5);
    Node& shrunk = make<Node>().to(large, 7).p(10, 20).scale(0.5);
    // The timer sits on a child of the moved node, so this also shows that a change of parent
    // stops what runs further down the tree.
    make<Node>().to(kept).plan(count(), 0.1);
    // The world point has to be read before the move, since both nodes are compared with it
    // afterwards.
    const Vec2 place = kept.worldpoint();

    // Under the large parent both nodes look 0.5 × 2 = 1 in size and turned by 30. resetParent
    // writes that look into the node itself, while newResetParent keeps the node's own 0.5 and 0,
    // and its z of 7. Both stay in place.
    resetParent(kept, plain);
    newResetParent(shrunk, plain);
    game().wait(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(std::tuple(kept.point(), kept.scale(), kept.rotate(), kept.z()), std::tuple(place, 1, 30, 10));
    EXPECT_EQ(std::tuple(shrunk.point(), shrunk.scale(), shrunk.rotate(), shrunk.z()), std::tuple(place, 0.5, 0, 7));

    // Of eleven ancestors that double the size, the ten nearest count.
    Node* deep = &plain;
    for (int depth = 0; depth < 11; ++depth) deep = &make<Node>().to(*deep).scale(2);
    Node& far = make<Node>().to(*deep);
    resetParent(far, game().scene());
    // Ten doublings make 1024; with the eleventh it would be 2048.
    EXPECT_EQ(far.scale(), 1024);
}

TEST_F(ToolEffectsTest, ADragGuideIsBuiltOnceWhileEachTapGuideAddsAHand) {
    Node& layer = addNode();
    // Later rounds ask for the drag guide with another time, and still get no second one. Built
    // anew each round, the layer would hold 3 × 4 + 3 = 15 children in place of 7.
    for (const double wait : {0.0, 1.0, 1.0}) {
        loadDragGuide({.main = layer, .pos1 = {100, 100}, .pos2 = {100, 300}, .time = wait, .isMask = true});
        loadClickGuide(layer, {300, 300});
        game().wait(0.2);
    }
    EXPECT_EQ(layer.childCount(), 7u) << "hole, mask, trail, finger and three hands";
    // Removal takes the four nodes of the drag guide and only the newest hand: 7 - 4 - 1 = 2.
    removeDragGuide(layer);
    removeClickGuide(layer);
    game().wait(2);
    EXPECT_EQ(layer.childCount(), 2u) << "the two older hands";
    layer.removeAllChildren();

    // The layer was emptied first, so a circle found now belongs to this guide. After 12 s there
    // must still be just one.
    loadClickGuide(layer, {300, 300}, 1, true);
    game().wait(12);
    EXPECT_EQ(shown("circleguide"), 1u);
}

TEST_F(ToolEffectsTest, TheTouchTimerTellsARestingFingerFromAMovingOne) {
    int moving = 0;
    Node& pad = addNode().contentSize({200, 200});
    const MoveCheck check{.eventFn1 = count(), .eventFn2 = [&] { ++moving; }, .parent = game().scene()};
    bindMoveCheckTimer(pad, check);
    game().down({50, 50});
    // Ten calls of eventFn2 and then eventFn1 at 1.1 s fit a tick of 0.1 s whose eleventh turn is
    // the long rest. A move of the finger starts the wait over.
    EXPECT_NEAR(secondsToCall(), 1.1, 0.04);
    EXPECT_EQ(moving, 10);
    game().move({60, 50});
    EXPECT_NEAR(secondsToCall(), 1.1, 0.04);

    // The second binding comes while the finger is still down. A timer surviving from the first
    // would call within the next 2 s and bring the count to 3.
    bindMoveCheckTimer(pad, check);
    game().up();
    game().wait(2);
    EXPECT_EQ(calls, 2) << "the first timer has gone with its binding";
}

TEST_F(ToolEffectsTest, OnlyAFiniteEffectRemovesItself) {
    // The references turn false once their nodes are gone, so they can be asked after the removal.
    // The finite effect ends between 1.8 s and 2 s.
    const Ref finite = newParticle("dukaji").to(game().scene());
    const Ref endless = newParticle1("encourage/jili5").to(game().scene());
    game().wait(1.8);
    EXPECT_TRUE(finite);
    game().wait(0.2);
    EXPECT_FALSE(finite);
    game().wait(10);
    EXPECT_TRUE(endless);
}

TEST_F(ToolEffectsTest, TheRewardLoopsWithoutPilingUp) {
    loadStimulate(addNode());
    Node& layer = addNode();
    stimulate(layer, 5, {100, 100});
    game().wait(2.3);
    EXPECT_EQ(shown("light_2"), 0u);
    game().wait(0.2);
    EXPECT_EQ(shown("light_2"), 1u);
    game().wait(30);
    // Nodes left over from each round would add up during the 30 s and pass this bound.
    EXPECT_LE(layer.childCount(), 8u);
}

TEST_F(ToolEffectsTest, CoversCallBackOnTimeAndClearAway) {
    Node& layer = addNode();
    const std::pair<Callback, double> cases[] = {
        {[&] { whiteChange(count()); }, 0.25},
        {[&] { transitSceneIn(layer, count()); }, 0.25},
        {[&] { enterSceneScale(layer, {.callback = count()}); }, 1.4},
        {[&] { loadLoading({.layer = layer, .callback = count()}); }, 1.1},
        {[&] { loadLoading({.layer = layer, .callback = count(), .department = "nat"}); }, 2},
    };
    // Each cover is started only inside the loop, after the one before has had 2 s to clear away.
    // The node count must be back at two, the layer among them, or the next case would start with
    // remains.
    for (const auto& [cover, seconds] : cases) {
        cover();
        EXPECT_NEAR(secondsToCall(), seconds, 0.04);
        game().wait(2);
        EXPECT_EQ(game().nodes().size(), 2u) << seconds;
    }

    loadCurtainClose({.layer = layer, .callback = count(), .isStatic = true});
    loadCurtainClose({.layer = layer, .callback = count()});
    EXPECT_NEAR(secondsToCall(), 0.4, 0.04);
    EXPECT_TRUE(layer.getCascadeBoundingBox().contains({0, 0}) && layer.getCascadeBoundingBox().contains({V.w, V.h}));
    removeCurtain(layer);
    EXPECT_EQ(layer.childCount(), 2u) << "the static curtain, whose halves the second took the fields of";
    layer.removeAllChildren();

    Node& hole = exitSceneScale(layer, {.scale = 1, .callback = count(), .color = Color{}});
    EXPECT_NEAR(secondsToCall(), 1.52, 0.04);
    // Once the clip is removed, the rest of the cover has to leave the layer by itself within 0.1
    // s.
    hole.attachment<IrisCover>()._clip.remove();
    game().wait(0.1);
    EXPECT_EQ(layer.childCount(), 0u);
}

TEST_F(ToolEffectsTest, EveryDepartmentHasItsSignAndJingleAndAnUnknownOneNothing) {
    globals().ABTEST_TYPE = "0";
    NV::removeAdChannel();
    Node& layer = addNode();
    loadLoading({.layer = layer, .department = "kitchen"});
    EXPECT_EQ(layer.childCount(), 0u);
    for (const char* key : {"eye", "dental", "internal", "nat", "pharmacy", "obstetric", "nursery"}) {
        loadLoading({.layer = layer, .department = key, .addAdMask = true});
    }
    game().wait(2.5);
    // The log covers the whole test, so a sound for the unknown department would make this eight.
    EXPECT_EQ(game().log().sounds.size(), 7u);
    EXPECT_THAT(game().log().events, Contains("recordpwlqhd032:nursery"));
    EXPECT_FALSE(NativeBridge::get().bannerShown);
}

TEST_F(ToolEffectsTest, EveryWayIntoASceneHandsOverItsParameters) {
    const SecondSceneParams params{.floorIndex = 3};
    const std::pair<Callback, std::string> ways[] = {
        {[&] { whiteEnterScene("dispensary", game().scene(), params, {.isLoading = true}); }, "loading"},
        {[&] { whiteEnterScene("dispensary", game().scene(), params, {.isLoading = true, .newLoading = true}); },
         "loading1"},
        {[&] { transitSceneOut(game().scene(), "dispensary", params); }, "dispensary"},
    };
    for (const auto& [leave, next] : ways) {
        // The ways ask for the current scene only when they run, so each leaves the scene that the
        // one before led to. Waiting for the old scene to go keeps the checks below from reading
        // it.
        const Ref old = game().scene();
        leave();
        game().waitUntil([&] { return !old; });
        EXPECT_EQ(game().sceneName(), next);
        SecondScene& target = *game().await<BaseSecondLayer>().getScene();
        EXPECT_EQ(target._floorIndex, 3);
        // Only the two ways through a loading scene attach these arguments; the direct one brings
        // just the floor index.
        EXPECT_EQ(target.findAttachment<LoadingArgs>() != nullptr, next != "dispensary");
    }
}

TEST_F(ToolEffectsTest, AVariantSwapsHidesOrLeavesEachBone) {
    ArmatureData data;
    for (const char* name : {"hat", "scarf", "boots"}) {
        BoneData& bone = data.bones.emplace_back();
        bone.name = name;
        bone.pictures = {"dot.png"};
    }
    Armature& figure = make<Armature>(data).to(game().scene()).p(100, 50);
    auto& wardrobe = figure.attachment<Wardrobe>();
    wardrobe._id = 2;
    // With variant 2 chosen, the hat gets the tick picture and the scarf is hidden. The boots have
    // an entry for variant 1 only and so keep their picture, the one dot still shown.
    wardrobe._changeItem = {{"hat", {{2, "common/tick.png"}}}, {"scarf", {{2, ""}}}, {"boots", {{1, ""}}}};
    initChange(figure);
    EXPECT_EQ(shown("common/tick"), 1u);
    EXPECT_EQ(shown("dot.png"), 1u);
    EXPECT_THAT(wardrobe._hideBoneItem, testing::ElementsAre("scarf"));
    EXPECT_EQ(getBonePosition(figure.getBone("hat")), Vec2(100, 50));
}

TEST_F(ToolEffectsTest, AMeshIsAFanOfEightTrianglesAboutThePicturesCentre) {
    const auto mesh = createMeshSprite("common/round.png");
    double area = 0;
    for (std::size_t first = 0; first < mesh->_vertices.size(); first += 3) {
        const Vec2 one = mesh->_vertices[first + 1];
        const Vec2 other = mesh->_vertices[first + 2];
        EXPECT_EQ(mesh->_vertices[first], Vec2{});
        // With the first corner at zero, half the cross product of the other two is the triangle's
        // area. Taking the absolute value makes the winding direction irrelevant. The sum equals
        // the full square only if the fan leaves no gap and has no overlap.
        area += std::abs(one.x * other.y - one.y * other.x) / 2;
    }
    EXPECT_EQ(area, 280 * 280);
    EXPECT_EQ(std::pair(mesh->_vertices[1], mesh->_texCoords[1]), std::pair(Vec2(-140, 140), Vec2{}));
}

} // namespace
} // namespace kelvora::DispensaryTools
