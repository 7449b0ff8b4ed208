/*
 * Holds one tooth's filling: blobs are painted into a clipped canvas, a finished picture replaces
 * them, and light then shrinks it until it counts as dried. The calls build on one another:
 * createMaterialTexture makes the sprites that paint needs, toothFillOver adds the shine that
 * drying animates, and repeated calls of materialDry start and stop the drying. The drying count
 * lasts through pauses and leads to one call of the dried callback.
 */
#include "kelvora/app/dentist/node/ToothMask.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/ND.hpp"
#include "duredirodoz/RD.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/TH.hpp"

namespace kelvora::dentist {
namespace {

constexpr auto kBlob = "dentist/fill/fill/material.png";
constexpr double kBlobScale = 1.5;
constexpr double kPaintReach = 15;
constexpr std::size_t kPointsToFill = 9;

/// The drying count rises by this each lit frame. The filling would be gone at `kCountOfNothing`.
constexpr int kCountPerFrame = 2;
constexpr int kDriedAbove = 200;
constexpr double kCountOfNothing = 240;
constexpr double kLeastShine = 50;

} // namespace

// Keeps a reference to the configuration, not a copy, so that must outlive the mask.
ToothMask::ToothMask(const ToothConfig& tooth, Node& layer, Sprite& hole, Callback dried)
    : Chained(tooth.maskSize, COLOR3_GREY), _tooth(tooth), _layer(layer), _hole(hole), _dried(std::move(dried)),
      _materialCheckPoint(uncheckedPoints(tooth.checkPoints)) {
    anchor(0.5, 0.5).opacity(0).p(tooth.maskCentre);
}

std::string ToothMask::picture(const std::string& name) const {
    return "dentist/fill/fill/" + name + std::to_string(_tooth.index);
}

ParticleSystem& ToothMask::emitOver(const std::string& name, double z) {
    return emit(name, *parent(), point() + Vec2{0, 100}, z);
}

void ToothMask::createMaterialTexture() {
    const std::string filling = picture("opam") + ".png";
    _material = D::img(filling).to(*this, 200).p(_tooth.materialPos).opacity(0);

    auto stencil = D::img(filling);
    stencil->p(_tooth.materialPos);
    _clip = make<ClippingNode>(std::move(stencil)).to(*this, 100);
    _materialTexture = make<Canvas>(contentSize()).to(*_clip, 100).p(centre());
}

bool ToothMask::paint(Vec2 pos) {
    const Stamp blob{.position = toLocal(pos), .scale = kBlobScale, .rotation = 1.0 * RD::number(0, 360)};
    // Once grown, the blob is stamped on the canvas at the same place and angle and its sprite is
    // removed, so long painting leaves no pile of nodes. The canvas may be gone by then, removed
    // by toothFillOver.
    const auto settle = [this, blob] {
        if (_materialTexture) _materialTexture->stamp(kBlob, blob);
    };
    Sprite& growing = D::img(kBlob).to(*_clip).p(blob.position).rotate(blob.rotation).scale(0);
    growing.line({A::scaleTo(0.2, kBlobScale), A::fn(settle), A::remove()});

    checkNear(_materialCheckPoint, blob.position, kPaintReach);
    return TH::isTouchInside(*_material, pos);
}

bool ToothMask::isPainted() const {
    return checkedCount(_materialCheckPoint) >= kPointsToFill;
}

void ToothMask::toothFillOver() {
    _sprite = D::img(picture("bigmaterial") + ".png").to(*_material, 2100).p(_material->centre()).opacity(0);
    _sprite->one(A::fadeTo(0.8, 255));

    // Waits until the filling is fully opaque, so the blobs and the hole go unseen beneath it.
    const auto closeHole = [this] {
        _materialTexture.remove();
        _hole->one(A::fadeTo(0.5, 0));
    };
    _material->z(2000).line({A::fadeTo(0.8, 255), A::fn(closeHole)});
}

bool ToothMask::materialDry(const Node& probe) {
    const bool lit = ND::detectCollision({.node1 = probe, .node2 = _material});
    lit ? startDrying() : stopDrying();
    return lit;
}

void ToothMask::startDrying() {
    if (_dryAction) return;
    // Kept from the first start only: after a pause the filling is already smaller, and taking
    // that as the base would shrink it twice.
    if (!_materialScl) _materialScl = _material->scale();
    _dryAction = cycle({A::delay(A::kFrame), A::fn([this] { dryStep(); })});
    _pAction = _material->cycle({A::image(picture("mani/ao"), 3, 0.2)});
    _poAction = _sprite->cycle({A::image(picture("mani/a"), 3, 0.2)});
    _particle2 = emitOver("kybuyaliao", 2221);
    _smokeParticle = emit("maoyan", *_layer, worldpoint() + Vec2{0, 60}, 2200);
}

/// A dried filling is hidden, and goes on as before while it is lit; only its finish is not repeated.
void ToothMask::dryStep() {
    // After 50 steps the count is 100: the scale is 140/240, about 0.58 of the start, and the
    // shine would be 40 but is held at 50. The finish comes at step 101, when the count is 202.
    _dryCount += kCountPerFrame;
    _material->scale(*_materialScl * (kCountOfNothing - _dryCount) / kCountOfNothing);
    _sprite->opacity(std::max(kLeastShine, kCountOfNothing - 2 * _dryCount)).scale(0.9);
    if (_dryCount > kDriedAbove) dryFinish();
}

void ToothMask::dryFinish() {
    if (_hasDried) return;
    emitOver("bylyin", 2222);
    emitOver("yabiaomian", 2222);
    soundEffect::playEffect("sfx29803083");
    _material->hide();
    _hasDried = true;
    _dried();
}

void ToothMask::stopDrying() {
    _dryAction.stop();
    _pAction.stop();
    _poAction.stop();
    removeParticle1(_particle2);
    removeParticle1(_smokeParticle);
}

void ToothMask::removeParticle1(Ref<ParticleSystem>& particle) {
    if (!particle) return;
    particle->stopSystem();
    // The member is emptied at once, so a new start can fill it while the old effect, held by the
    // lambda, lives on for 2 seconds.
    _layer->plan([spent = std::exchange(particle, {})]() mutable { spent.remove(); }, 2);
}

} // namespace kelvora::dentist
