/*
 * Assembles a mouth picture, a face behind it and, outside X-ray use, a DirtyTooth on top. Without
 * that tooth, tooth(), yellowToothGuide() and removeToothHole() have nothing to work on, so they
 * are for a mouth built with inXRay false. setXRayState makes the frame that toothLightTwinkle
 * animates and has to be called before it.
 */
#include "kelvora/app/dentist/node/Mouth.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "kelvora/app/dentist/layer/MainLayer.hpp"

namespace kelvora::dentist {
namespace {

constexpr auto kGuideCircleFrames = "dentist/guide/circle/";
/// Every patient shows the face of their skin colour; an unknown colour shows the first.
int faceIndex(const MainLayer& layer) {
    const std::string skin = layer.getRoleSkin();
    if (skin == "black") return 2;
    return skin == "yellow" ? 3 : 1;
}

} // namespace

Mouth::Mouth(MainLayer& layer, bool inXRay) : _layer(layer), _inXRay(inXRay) {
    contentSize(kMouthSize).bindTouch();
}

void Mouth::onRender() {
    D::img("dentist/repair/mouth/1.png").to(*this).p(377.7, 237);
    loadFace();
    if (!_inXRay) _tooth = make<DirtyTooth>(*_layer).to(*this, 14).p(centre());
}

void Mouth::loadFace() {
    // The prefix serves two pictures: for index 2 the face is role/2.png, and the part hung near
    // its bottom is role/2_1.png.
    const std::string role = "dentist/repair/role/" + std::to_string(faceIndex(*_layer));
    Sprite& face = D::img(role + ".png").to(*this, -1).p(376.8, 536.4).scale(1.25);
    _face = face;
    D::img("dentist/repair/role/eye.png").to(face).p(face.cw() / 2, 435.8).scale(0.8);
    D::img(role + "_1.png").to(face, -1).p(face.cw() / 2, 35).anchor(0.5, 1);
}

Sprite& Mouth::addGuideCircle(double z) {
    return D::img(D::numbered(kGuideCircleFrames, 1)).to(*this, z).p(80, 190).scale(1.3);
}

Step Mouth::guideCirclePulse() {
    return A::image(kGuideCircleFrames, 6, 0.1);
}

void Mouth::setXRayState() {
    D::img("dentist/repair/xray/xmouth.png").to(*this).p(centre());
    D::img("dentist/repair/mouth/xray.png").to(*this).p(centre());
    _frame = D::img("dentist/repair/xray/frame2.png").to(*this, 200).p(90, 170).opacity(0);
}

void Mouth::toothLightTwinkle() {
    // The steps last 0.5 + 0.3 + 0.3 + 0.15 + 0.15 + 0.5 + 0.1 = 2 seconds; the fade and the first
    // shrink run together.
    _frame->line({A::union_({A::fadeIn(0.5), A::scaleTo(0.5, 0.8)}), A::scaleTo(0.3, 1), A::scaleTo(0.3, 0.8),
                  A::scaleTo(0.15, 1), A::scaleTo(0.15, 0.8), A::delay(0.5), A::fadeOut(0.1)});
}

} // namespace kelvora::dentist
