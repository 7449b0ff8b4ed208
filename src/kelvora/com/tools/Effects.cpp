/*
 * Makes particle systems that clear themselves away, drives two shader effects on pictures, and
 * puts up masks and notices. The shader effects share one clock, a repeating action on the picture
 * itself that counts ticks and hands the time to a function. Masks and notices start at opacity 0
 * and are faded by actions; the notice removes itself, while the full mask stays for the caller to
 * remove.
 */
#include "kelvora/com/tools/Effects.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "duredirodoz/U.hpp"
#include "engine/base/Log.hpp"

namespace kelvora::DispensaryTools {

using namespace duredirodoz;

namespace {

constexpr double kWaveTick = 1.0 / 30;
constexpr double kFlowPeriod = 20 * std::numbers::pi;

/// What a waving picture keeps: the clock of its wave.
struct WaveState {
    Action _shaderWave;
};

Owned<ParticleSystem> selfRemoving(const std::string& file, Vec2 position) {
    auto system = P::new_(file);
    system->p(position);
    if (system->duration() != kEndlessEmission) {
        // A particle sent out at the very end still lives its full span. With a duration of 2, a
        // life of 1 and a variation of 0.5 the system goes after 3.5 seconds.
        system->line({A::delay(system->duration() + system->life() + system->lifeVar()), A::remove()});
    }
    return system;
}

/// Calls `show` once a tick with the time, which starts at 0, for as long as the picture stands.
Action runShaderClock(Sprite& node, double tick, const std::function<void(double time)>& show) {
    // `std::exchange` hands out the old time and stores the next, so the calls get 0, `tick`, 2 *
    // `tick` and so on. The time is shared because copies of the function must advance the same
    // clock.
    const auto advance = [show, tick, time = std::make_shared<double>()] { show(std::exchange(*time, *time + tick)); };
    return node.cycle({A::delay(tick), A::fn(advance)});
}

} // namespace

Owned<ParticleSystem> newParticle(const std::string& name, Vec2 position) {
    return selfRemoving("particles/" + name + ".plist", position);
}

Owned<ParticleSystem> newParticle1(const std::string& name, Vec2 position) {
    return selfRemoving("particle/" + name + ".plist", position);
}

void shaderWave(Sprite& node, double u_high, double u_speed, double u_waveNum, double u_offY) {
    const auto show = [=, &node](double time) {
        node.ripple({.height = u_high,
                     .speed = u_speed,
                     .halfWaves = u_waveNum,
                     .offset = u_offY,
                     .time = time,
                     .colouring = Ripple::Colouring::None});
    };
    // The clock waits a tick before its first call, so the wave is set here at once.
    show(0);
    // A second wave replaces the first one's clock.
    node.attachment<WaveState>()._shaderWave.replace(runShaderClock(node, kWaveTick, show));
}

void flowLight(Sprite& node, double u_time, double u_w, double u_h) {
    const Size screen{u_w, u_h};
    node.flowLight({.screen = screen, .time = u_time});
    runShaderClock(node, A::kFrame, [&node, screen](double time) {
        // The time wraps at about 62.83, so 63 is passed on as about 0.17.
        node.flowLight({.screen = screen, .time = std::fmod(time, kFlowPeriod)});
    });
}

Node& loadFullMask(Node& parent, double time, double opacity, double z, double delay) {
    Node& mask = Tool::loadMask({V.w + 1500, V.h + 1500}, COLOR3_BLACK, 0).to(parent, z).anchor(0, 0).p(-50, -50);
    mask.line({A::delay(delay), A::fadeTo(time, opacity)});
    return mask;
}

void loadAlert(const std::string& text, double seconds, std::optional<Vec2> position) {
    log::info(text);
    const auto showFor = [seconds](double opacity) {
        return A::line({A::fadeTo(0.2, opacity), A::delay(seconds), A::fadeOut(0.3)});
    };
    // The label is made first because the plate is measured from it: a text of 100 by 24 gets a
    // plate of 120 by 30.
    auto label = U::loadLabelTTF(text, 24, {0, 100, 255});
    Node& plate = Tool::loadMask({label->cw() + 20, label->ch() + 6}, COLOR3_WHITE, 0).to(*D::getRunningScene(), 999);
    plate.p(position.value_or(Vec2{V.w_2, 70})).line({showFor(150), A::remove()});
    // The label fades by itself, to 255 against the plate's 150, but in the same steps. As the
    // plate's child it goes when the plate is removed, after 2.5 seconds by default.
    label.to(plate).p(plate.centre()).opacity(0).one(showFor(255));
}

} // namespace kelvora::DispensaryTools
