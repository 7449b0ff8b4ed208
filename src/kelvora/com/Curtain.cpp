#include "kelvora/com/Curtain.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/V.hpp"

namespace kelvora {

using namespace duredirodoz;

namespace {

constexpr double kOpenSeconds = 0.7;
constexpr double kCloseSeconds = 0.55;
/// The closed curtain rests this long on either side of the change of scene.
constexpr double kRestSeconds = 0.1;
/// A drawn half has gathered to this much of its width.
constexpr double kGathered = 0.6;
/// Degrees by which the hem lags behind the rail.
constexpr double kSway = 5;
/// The clasp has gone after this much of the way, and the valance lifts from this much on.
constexpr double kClaspGone = 0.3;
constexpr double kValanceLifts = 0.5;

} // namespace

Curtain::Curtain(bool closed) {
    contentSize(V.size());
    for (Side& side : _sides) {
        side.half = D::img("common/curtain/half.png").to(*this).anchor(1, 0);
        side.valance = D::img("common/curtain/valance.png").to(*this, 1).anchor(1, 1).scaleX(-side.outwards);
    }
    _emblem = D::img("common/curtain/emblem.png").to(*this, 2).p(V.centre());
    arrange(closed ? 0 : 1, 0);
    visible(closed);
    bindTouch({.multiTouch = true});
}

void Curtain::open(Callback opened) {
    _move.replace(line({A::delay(kRestSeconds), A::fn([] { soundEffect::playEffect("sfx26100013"); }),
                        pull(1, kOpenSeconds), A::hide(), A::fn([this, opened = std::move(opened)] {
                            if (opened) opened();
                            for (const Callback& waiting : std::exchange(_whenOpen, {})) waiting();
                        })}));
}

void Curtain::whenOpen(Callback opened) {
    isOpen() ? opened() : _whenOpen.push_back(std::move(opened));
}

void Curtain::close(Callback closed) {
    _whenOpen.clear();
    show();
    soundEffect::playEffect("sfx26100014");
    _move.replace(line({pull(0, kCloseSeconds), A::delay(kRestSeconds), A::fn(std::move(closed))}));
}

Step Curtain::pull(double openness, double seconds) {
    return A::easing(A::sineInOut, A::tween(seconds, [this, from = _openness, openness](double progress) {
                         const double sway = (openness - from) * kSway * std::sin(std::numbers::pi * progress);
                         arrange(std::lerp(from, openness, progress), sway);
                     }));
}

void Curtain::arrange(double openness, double sway) {
    _openness = openness;
    const double lift = std::max(0.0, (openness - kValanceLifts) / (1 - kValanceLifts));
    for (const Side& side : _sides) {
        side.half->p(V.cw + side.outwards * openness * V.cw, 0)
            .scaleX(-side.outwards * std::lerp(1, kGathered, openness))
            .skew(side.outwards * sway, 0);
        side.valance->p(V.cw, V.h + lift * side.valance->ch());
    }
    _emblem->scale(std::max(0.0, 1 - openness / kClaspGone));
}

} // namespace kelvora
