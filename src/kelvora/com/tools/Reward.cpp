/*
 * Plays two reward effects: a spotlight that turns, and a burst that leads into a loop.
 * `stimulate` calls `encourageStartEffect`, whose glow calls `encourageCycleEffect` once it has
 * faded in. That starts `encourageParticle` on its first call, and from then on keeps itself going
 * through the callback of its last ring. The callbacks hold the layer by reference, and run on it
 * or on its children.
 */
#include "kelvora/com/tools/Reward.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/com/CoreScreen.hpp"
#include "kelvora/com/tools/Effects.hpp"
#include "kelvora/com/tools/Maths.hpp"

namespace kelvora::DispensaryTools {

using namespace duredirodoz;

namespace {

constexpr const char* kGlow = "common/encourage/light_1.png";
constexpr const char* kRing = "common/encourage/light_2.png";
constexpr Color kTint{255, 255, 161};
constexpr double kSpotlightZ = 3000;
constexpr int kFirstRings = 4;
constexpr Vec2 kSparklePlaces[] = {{195, 452}, {157, 298}, {239, 104}, {492, 92}, {734, 133}, {770, 283}, {734, 455}};

Sprite& addLight(const char* image, Node& parent, double z, Vec2 position) {
    return D::img(image).to(parent, z).p(position).color(kTint);
}

Step dissolve(double scale, double growSeconds, double fadeSeconds) {
    return A::union_({A::scaleTo(growSeconds, scale), A::fadeOut(fadeSeconds)});
}

void addSparkles(const std::string& name, Node& parent, double z, Vec2 position) {
    newParticle1("encourage/" + name, position).to(parent, z);
}

} // namespace

void loadStimulate(Node& node) {
    const Vec2 middle = node.toLocal(V.centre());
    Tool::loadMask({V.w + 10, V.h + 10}, COLOR3_BLACK, 200).to(node, kSpotlightZ).p(middle).scaleX(1.1);
    D::img("common/light/light_3.png").to(node, kSpotlightZ).p(middle).scale(1.5).cycle({A::rotateBy(3, 360)});
    for (const char* name : {"star", "xing", "dian"}) newParticle(name, middle).to(node, kSpotlightZ);
}

void stimulate(Node& main, double zorderNum, [[maybe_unused]] Vec2 pos) {
    Tool::loadMask({V.w + 50, V.h + 50}).to(main, zorderNum).p(V.centre()).opacity(0).one(A::fadeTo(0.3, 150));
    encourageStartEffect({}, main, zorderNum);
}

void encourageStartEffect(Vec2 offset, Node& layer, double zorderNum) {
    const Vec2 centre = Vec2{V.w_2, V.h_2 - 35} + offset;
    const auto ring = [&]() -> Sprite& { return addLight(kRing, layer, zorderNum, centre).scale(0); };
    const auto loop = [=, &layer] { encourageCycleEffect(centre, layer, zorderNum, offset, true); };

    // The loop is called after 0.22 + 0.5 = 0.72 seconds. It has to come before the endless turn,
    // behind which no step would get its chance.
    addLight(kGlow, layer, zorderNum, centre)
        .opacity(0)
        .line({A::delay(0.22), A::fadeIn(0.5), A::fn(loop), A::cycle({A::rotateBy(1, 45)})});
    // The second ring starts when this one reaches scale 1, the third when it begins to dissolve,
    // at 0.12 + 0.1 = 0.22 seconds.
    ring().line({A::scaleTo(0.12, 1), A::scaleTo(0.1, 1.5), dissolve(2, 0.5, 0.6), A::remove()});
    ring().line({A::delay(0.12), A::scaleTo(0.2, 1.2), dissolve(1.7, 0.5, 0.6), A::remove()});
    ring().line({A::delay(0.22), dissolve(1.4, 0.5, 0.6), A::remove()});
}

void encourageCycleEffect(Vec2 pos, Node& parent, double zorder, Vec2 offset, bool isFirst) {
    // `isFirst` falls back to false here, so the quick rings and the particles come only once.
    // `pos` already contains the offset; `offset` is passed on for the particles alone.
    const Callback next = [=, &parent] { encourageCycleEffect(pos, parent, zorder, offset); };
    const auto ring = [&](double wait, double grow, double fade, const Callback& then) {
        Sprite& light = addLight(kRing, parent, zorder, pos).scale(0.3).hide();
        light.line(
            {A::delay(wait), A::show(), A::scaleTo(grow, 1.1), dissolve(1.2, fade, fade), A::fn(then), A::remove()});
    };
    if (!isFirst) return ring(0.4, 0.2, 0.5, next);

    for (int index = 0; index < kFirstRings; ++index) {
        // The rings start at 0, 0.2, 0.4 and 0.6 seconds. Only the last carries `next`: if each
        // did, four chains of rings would run side by side.
        ring(0.2 * index, 0.3, 0.4, index + 1 == kFirstRings ? next : Callback{});
    }
    for (const char* name : {"jili5", "jili6", "dajili1", "dajili2"}) addSparkles(name, parent, zorder, pos);
    encourageParticle(parent, zorder, offset);
}

void encourageParticle(Node& parent, double zorder, Vec2 offset) {
    const auto scatter = [=, &parent] {
        const auto drawn = genRandomNumbers(1, std::size(kSparklePlaces), 3);
        double wait = 0;
        for (const int number : *drawn) {
            // The numbers are drawn from 1, while the array counts from 0.
            const Vec2 place = fromCore(kSparklePlaces[number - 1]) + offset;
            parent.plan([=, &parent] { addSparkles("jili3", parent, zorder + 1, place); }, wait);
            // The three start at 0, 0.3 and 0.6 seconds, well before the next draw at 2.
            wait += 0.3;
        }
    };
    parent.cycle({A::fn(scatter), A::delay(2)});
}

} // namespace kelvora::DispensaryTools
