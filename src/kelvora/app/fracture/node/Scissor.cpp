#include "kelvora/app/fracture/node/Scissor.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"

namespace kelvora::fracture {

using namespace duredirodoz;

namespace {

constexpr Size kSize{190, 120};
/// Wide enough for a child who aims with the tips and not with the rivet.
constexpr Vec2 kReach{150, 80};
constexpr double kOpenAngle = 14;
constexpr double kStrokeSeconds = 0.15;
/// The rivet stands this far before the middle of the line at the first snip, and moves on for the second.
constexpr Vec2 kRunUp{-70, 0};
constexpr Vec2 kAdvance{36, 0};
constexpr double kGoneSeconds = 0.3;

} // namespace

Scissor::Scissor(Vec2 cutLine, Callback cut) : Instrument({}, kReach), _cutLine(cutLine), _cut(std::move(cut)) {}

void Scissor::onRender() {
    contentSize(kSize);
    setBoundary();
    _lower = D::img("fracture/scissor/lower.png").to(*this).p(centre()).rotate(kOpenAngle);
    _upper = D::img("fracture/scissor/upper.png").to(*this).p(centre()).rotate(-kOpenAngle);
}

Step Scissor::turnBlades(double angle) {
    return A::line({A::fn([this, angle] {
                        _lower->one(A::rotateTo(kStrokeSeconds, angle));
                        _upper->one(A::rotateTo(kStrokeSeconds, -angle));
                    }),
                    A::delay(kStrokeSeconds)});
}

void Scissor::onArrive() {
    soundEffect::playEffect("sfx29805012");
    line({A::moveTo(kStrokeSeconds, _cutLine + kRunUp), turnBlades(0),
          A::union_({turnBlades(kOpenAngle), A::moveBy(kStrokeSeconds, kAdvance)}), turnBlades(0), A::fn(_cut),
          A::easing(A::backIn, A::scaleTo(kGoneSeconds, 0)), A::remove()});
}

} // namespace kelvora::fracture
