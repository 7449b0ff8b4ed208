/*
 * Parses small particle files built from strings and steps the swarms they describe, without
 * pictures or a scene. effectWith() wraps the keys under test in a file that already has a
 * picture, and run() advances in steps of 1/60 s. The tests then count living particles or look at
 * one of them.
 */
#include "engine/particles/Swarm.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr double kStep = 1.0 / 60;

ParticleEffect effectWith(const std::string& keys) {
    return ParticleEffect::parse("<plist><dict><key>picture</key><string>a.png</string>" + keys + "</dict></plist>",
                                 "fx.plist");
}

std::string key(const std::string& name, const std::string& value) {
    return "<key>" + name + "</key><string>" + value + "</string>";
}

void run(Swarm& swarm, double seconds) {
    // Rounded, so that 0.6 s is 36 steps whatever the division leaves over.
    for (long step = std::lround(seconds / kStep); step > 0; --step) swarm.advance(kStep, {});
}

TEST(ParticleFile, NamesTheFileAndTheKeyAtFault) {
    const std::pair<std::string, std::string> cases[] = {
        {key("rate", "ten"), "key \"rate\" \"ten\" is not a number"},
        {key("sped", "3"), "key \"sped\" is not known"},
        {key("life", "2..1"), "key \"life\""},
        {key("life", "0"), "key \"life\""},
        {key("gravity", "5"), "key \"gravity\""},
        {key("color", "#12345g"), "key \"color\""},
        {key("picture", "b.png"), "key \"picture\" is given twice"},
        {"<key>rate</key>", "key \"rate\" has no value"},
        {"", "needs the key \"rate\" or \"burst\""},
        {"\n<key>", "line 2"},
    };
    for (const auto& [keys, complaint] : cases)
        EXPECT_THAT([&keys = keys] { effectWith(keys); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("fx.plist"), HasSubstr(complaint))));
}

TEST(Swarm, EmitsAtItsRateForItsDurationAndAgainAfterARestart) {
    Swarm swarm(
        effectWith(key("rate", "100") + key("delay", "0.5") + key("duration", "0.245") + key("life", "2")).emitters[0],
        1);
    run(swarm, 0.4);
    EXPECT_TRUE(swarm.particles().empty());
    run(swarm, 0.6);
    // At 100 a second, births at 0, 0.01 and so on to 0.24 s fit into 0.245 s, which makes 25.
    EXPECT_EQ(swarm.particles().size(), 25U);
    EXPECT_FALSE(swarm.isEmitting());

    // The delay counts again: the second 25 are born from 1.5 s on, while the first live until at
    // least 2.5 s. At 4 s both lots are gone.
    swarm.restart();
    run(swarm, 1);
    EXPECT_EQ(swarm.particles().size(), 50U);
    run(swarm, 2);
    EXPECT_TRUE(swarm.particles().empty());
}

TEST(Swarm, BurstsOnceOrRepeatedlyUntilStopped) {
    Swarm once(effectWith(key("burst", "7") + key("life", "9")).emitters[0], 1);
    Swarm repeated(effectWith(key("burst", "7") + key("life", "9") + key("every", "0.4")).emitters[0], 1);
    run(once, 1);
    run(repeated, 1);
    repeated.stop();
    run(repeated, 1);
    EXPECT_EQ(once.particles().size(), 7U);
    EXPECT_FALSE(once.isEmitting());
    // Bursts at 0, 0.4 and 0.8 s give 3 x 7. The second after stop() adds none, and a life of 9 s
    // loses none.
    EXPECT_EQ(repeated.particles().size(), 21U);
}

TEST(Swarm, AParticleFliesUnderGravityAndPointsWhereItGoes) {
    Swarm swarm({.pictures = {"a.png"},
                 .burst = 1,
                 .life = {4, 4},
                 .angle = {0, 0},
                 .speed = {100, 100},
                 .gravity = {0, -100},
                 .align = true},
                1);
    run(swarm, 1);
    const Swarm::Look look = swarm.look(swarm.particles().front());
    // After 1 s the distance is 100 across and half of 100 down, and the velocity is (100, -100),
    // hence -45 degrees. The tolerance demands the exact parabola: adding up speed step by step
    // would miss by about 0.8.
    EXPECT_NEAR(look.position.x, 100, 1e-6);
    EXPECT_NEAR(look.position.y, -50, 1e-6);
    EXPECT_NEAR(look.rotation, -45, 1e-6);
}

} // namespace
} // namespace engine
