/*
 * Parses a small skeleton from JSON, plays its movements on an armature in a scene and checks
 * where the bones stand, what they display and which events reach the handler. Further cases
 * damage the same JSON one piece at a time and check the complaint that the parser throws. The
 * text edits rely on the exact spelling inside `kWand`, so rewording it can break them.
 */
#include "engine/skeleton/Armature.hpp"

#include "support/DataStage.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kWand = R"({"wand": {
    "size": [100, 40],
    "bones": [
        {"name": "stick", "at": [-50, 0]},
        {"name": "tip", "parent": "stick", "at": [100, 0], "pictures": ["particles/star.png", "particles/heart.png"]}
    ],
    "movements": {
        "raise": {"duration": 1, "loop": true, "smooth": false, "bones": {
            "stick": {"rotate": [[0, 0], [1, -180]]},
            "tip": {"display": [[0.25, 1]]}
        }},
        "rest": {"duration": 0.5}
    }
}})";

class ArmatureTest : public support::DataStage {
protected:
    Armature& wand =
        make<Armature>(SkeletonData::parse(kWand, "wand.json").armatures.at("wand")).to(scene()).p(200, 100);
    // Declared after `wand`, because members are initialised in order and this one is looked up in
    // it.
    Bone& tip = wand.getBone("tip");
};

TEST_F(ArmatureTest, BonesCarryTheirChildrenAndRestWhereAMovementIsSilent) {
    EXPECT_EQ(wand.worldBox(), Rect(150, 80, 100, 40));
    wand.play("raise");
    wait(0.5);
    // Halfway through the linear turn the stick stands at -90 degrees about (150, 100), which
    // carries the tip from 100 to its right to 100 above it: (150, 200).
    EXPECT_NEAR((tip.worldpoint() - Vec2{150, 200}).length(), 0, 1e-6);
    EXPECT_EQ(tip.displayNode()->image(), "particles/heart.png");

    wand.change("tip", "particles/drop.png");
    wand.play("rest");
    // "rest" has no keys, so the stick returns to no rotation: 200 - 50 + 100 = 250. The display
    // also returns to picture 0, which `change` has replaced, while picture 1 remains the heart.
    EXPECT_EQ(tip.worldpoint(), Vec2(250, 100));
    EXPECT_EQ(tip.displayNode()->image(), "particles/drop.png");

    tip.changeDisplay(1);
    wait(0.1);
    EXPECT_EQ(tip.displayNode()->image(), "particles/heart.png") << "also while a silent movement plays";

    wand.hideBone("tip");
    wand.play("raise");
    wait(0.5);
    // The display key at 0.25 has passed by now, and it must not bring a hidden bone back.
    EXPECT_EQ(tip.displayNode(), nullptr);
}

TEST_F(ArmatureTest, ReportsLoopsAndCompletionToAHandlerThatMayPlayOn) {
    std::vector<std::string> heard;
    wand.onMovementEvent = [&](MovementEvent event, const std::string& movement) {
        // Switches movement from inside the event, at the second loop. `movement` is read only
        // afterwards and must still say "raise".
        if (heard.size() == 1) wand.play("rest");
        heard.push_back(movement + (event == MovementEvent::Complete ? " complete" : " loop"));
    };
    wand.play("raise", {.speed = 2});
    // At double speed the one-second movement loops at 0.5 and 1.0; "rest" then takes its own 0.5
    // and completes at 1.5.
    wait(1.5);
    EXPECT_THAT(heard, ElementsAre("raise loop", "raise loop", "rest complete"));

    wand.play("raise", {.loop = false});
    wait(3);
    // `.loop = false` overrides the loop set in the JSON, so three seconds add one event to the
    // three, and the stick holds its last key.
    EXPECT_EQ(heard.size(), 4U);
    EXPECT_EQ(wand.getBone("stick").rotate(), -180);
}

TEST(BoneFile, NamesTheFileAndTheElementAtFault) {
    // Each row holds text to find, its replacement and part of the expected message. The first
    // match is replaced, and text that does not occur would make `replace` throw.
    const std::string cases[][3] = {
        {R"("parent": "stick")", R"("parent": "tip")", "wand: bone 2: parent"},
        {R"("name": "tip")", R"("name": "stick")", "wand: bone 2: needs a name"},
        {"[100, 40]", "[100]", "wand: size"},
        {R"("tip": {)", R"("top": {)", "raise: bones: top: is not known"},
        {"[1, -180]", "[2, -180]", "stick: rotate: key [2,-180]"},
        {"[0.25, 1]", "[0.25, 2]", "tip: display"},
        {R"("duration": 0.5)", "", "rest: needs a duration"},
        {"true,", "true", "line 8"},
    };
    for (const auto& [sound, broken, complaint] : cases) {
        const std::string text = std::string(kWand).replace(kWand.find(sound), sound.size(), broken);
        EXPECT_THAT([&] { SkeletonData::parse(text, "wand.json"); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("wand.json"), HasSubstr(complaint))));
    }
}

} // namespace
} // namespace engine
