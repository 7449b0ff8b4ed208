/*
 * Plays the arrival as one sequence: glide into place, sink, sound with sparkle and squash, a
 * short rest, then the callback. That comes last because the owner may move or remove the piece in
 * it.
 */
#include "kelvora/app/fracture/node/Fitting.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/Tool.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "kelvora/app/fracture/CommonAction.hpp"

namespace kelvora::fracture {

using namespace duredirodoz;

namespace {

constexpr double kSquash = 0.4;
constexpr double kRestSeconds = 0.5;

} // namespace

Fitting::Fitting(std::string_view image, const Fit& fit, Callback placed)
    : Instrument(image, fit.reach), _fit(fit), _placed(std::move(placed)) {}

void Fitting::onArrive() {
    line({settle(), A::fn([this] {
              // Undoes the raise from `onPickUp`, so the next piece carried passes above this one.
              z(0);
              soundEffect::playEffect(_fit.sound);
              Tool::createParticle("wiped_clean", *this).p(centre());
              FractureCommonAct::feedback(*this, kSquash);
          }),
          A::delay(kRestSeconds), A::fn(_placed)});
}

} // namespace kelvora::fracture
