#include "kelvora/app/car/node/WashTool.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Tool.hpp"

namespace kelvora::car {
namespace {

constexpr double kSpringSeconds = 0.8;
constexpr const char* kEnterSound = "sfx29803102";

} // namespace

WashTool::WashTool(MainLayer& layer, std::string_view image)
    : DraggedTool(image, {.idleBeat = kBeckon}), _layer(layer) {
    lock();
}

void WashTool::springIn(Vec2 place, Callback arrived) {
    line({A::easing(A::elasticOut(), A::moveTo(kSpringSeconds, place)), A::fn([this] { unlock(); }),
          A::fn(std::move(arrived))});
}

void WashTool::springInAndWait(Vec2 place) {
    soundEffect::playEffect(kEnterSound);
    springIn(place, [this] { scaleGuide(); });
}

void WashTool::springOut(Vec2 place, Callback gone) {
    lockAndLetGo();
    line({A::easing(A::elasticIn(), A::moveTo(kSpringSeconds, place)), A::fn(std::move(gone))});
}

void WashTool::fadeAtEndOfExit() {
    cascadeOpacity(true).line({A::delay(kSpringSeconds - kFadeSeconds), A::fadeOut(kFadeSeconds)});
}

Node& WashTool::loadMarker(Vec2 place, Size size, Vec2 anchor) {
    return Tool::loadHelpRect(*this, place, size, 1, anchor).opacity(0);
}

void WashTool::endSpray(Ref<ParticleSystem>& spray) {
    if (spray) spray->stopSystem().setAutoRemoveOnFinish();
    spray.reset();
}

} // namespace kelvora::car
