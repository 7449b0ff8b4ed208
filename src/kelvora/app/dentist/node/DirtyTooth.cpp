/*
 * Shows the stain and the holes, and decides when the teeth are clean. Each stroke rubs the canvas
 * for the eye and marks nearby check points for the verdict; no pixels are read. When enough
 * points are marked, polishFinish() hides what is left of the stain and tells the layer.
 */
#include "kelvora/app/dentist/node/DirtyTooth.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "kelvora/app/dentist/layer/MainLayer.hpp"

namespace kelvora::dentist {
namespace {

constexpr double kPolishReach = 30;
/// More than this share of the points makes the teeth clean.
constexpr double kCleanShare = 0.9;
/// Wide and faint: the stain pales with each pass.
constexpr Eraser kBrush{.spacing = 20, .scale = 3.5, .opacity = 30};

struct Stain {
    const char* picture;
    Vec2 position;
};
constexpr Stain kStains[] = {{"dentist/repair/mouth/dirty1.png", {370, 367}},
                             {"dentist/repair/mouth/dirty2.png", {381, 116}}};
constexpr double kHoleZ = 9999;

} // namespace

DirtyTooth::DirtyTooth(MainLayer& layer) : _layer(layer) {
    contentSize(kMouthSize).bindTouch();
}

void DirtyTooth::onRender() {
    _yellowTexture = make<Canvas>(contentSize()).to(*this, 10).p(centre());
    for (const Stain& stain : kStains) _yellowTexture->stamp(stain.picture, {.position = stain.position});

    _toothHole = D::img("dentist/repair/mouth/hole1.png").to(*this, kHoleZ).p(79, 204.8);
    // The second picture hangs on the first, so removing that one takes both away.
    D::img("dentist/repair/mouth/hole2.png").to(*_toothHole, kHoleZ).p(_toothHole->centre());
}

void DirtyTooth::materialPolish(Vec2 startPos, Vec2 endPos) {
    if (_isPolished) return;
    eraseStroke(*_yellowTexture, startPos, endPos, kBrush);
    // Only the end of the stroke marks points. They lie in this node's space, so the world point
    // is converted first.
    checkNear(_polishPoint, toLocal(endPos), kPolishReach);
    checkFinsih();
}

void DirtyTooth::checkFinsih() {
    // Of the 46 points, 41 give 0.891 and 42 give 0.913, so the 42nd ends the polishing.
    const double share = static_cast<double>(checkedCount(_polishPoint)) / static_cast<double>(_polishPoint.size());
    if (share > kCleanShare) polishFinish();
}

void DirtyTooth::polishFinish() {
    // The flag makes the effect and the report to the layer happen once, however often this is
    // called.
    if (std::exchange(_isPolished, true)) return;
    _yellowTexture->hide();
    emit("damoy", *this, centre(), 100);
    _layer->polishToothFinish();
}

void DirtyTooth::guide() {
    const Step blink = A::cycle({A::fadeTo(0.3, 0), A::fadeTo(0.3, 255)}, 3);
    for (const Stain& stain : kStains) {
        D::img(stain.picture).to(*this).p(stain.position).line({blink, A::delay(0.05), A::remove()});
    }
    // The canvas hides while copies of the stain blink in its place. They stay 0.05 seconds longer
    // than the blink, so the stain is back before they go.
    _yellowTexture->line({A::hide(), A::delay(blink.duration()), A::show()});
}

} // namespace kelvora::dentist
