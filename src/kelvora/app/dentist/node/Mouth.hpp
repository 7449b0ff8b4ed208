#pragma once

#include "kelvora/app/dentist/node/DirtyTooth.hpp"

namespace kelvora::dentist {

/// The patient's open mouth, with the face behind it. The X-ray arm shows a second one, without the stained teeth.
class Mouth : public Chained<Mouth, Sprite> {
public:
    explicit Mouth(MainLayer& layer, bool inXRay = false);

    void onRender() override;
    BeganSign onTouchBegan(const Touch&) override { return SIGN_TOUCH_BEGAN_NO_SWALLOWS; }

    DirtyTooth& tooth() const { return *_tooth; }
    /// The patient behind the mouth: the face, with the body below it.
    Sprite& face() const { return *_face; }
    void yellowToothGuide() { _tooth->guide(); }
    void removeToothHole() { _tooth->removeToothHole(); }

    /// Puts a ring around the bad teeth; `guideCirclePulse` animates it.
    Sprite& addGuideCircle(double z);
    static Step guideCirclePulse();

    void setXRayState();
    /// The aim frame pulses on the bad teeth for two seconds.
    void toothLightTwinkle();

private:
    void loadFace();

    const Ref<MainLayer> _layer;
    const bool _inXRay;
    Ref<DirtyTooth> _tooth;
    Ref<Sprite> _face;
    Ref<Sprite> _frame;
};

} // namespace kelvora::dentist
