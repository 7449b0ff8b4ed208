#pragma once

#include "engine/scene/ClippingNode.hpp"
#include "kelvora/app/dentist/node/Mouth.hpp"

namespace kelvora::dentist {

/// The X-ray arm: two links on a base joint, with a head that the child steers over the mouth to the bad teeth.
class XRay : public Chained<XRay, Sprite> {
public:
    explicit XRay(MainLayer& layer);

    void onRender() override;
    BeganSign onTouchBegan(const Touch&) override { return SIGN_TOUCH_BEGAN_SWALLOWS; }

    /// Slides in, starts its screen, and from then on follows the finger.
    void enter();
    /// Slides out, calls back and removes itself.
    void quit(Callback callBack = {});
    /// The patient's mouth has moved and taken this scale: the view in the window, and the place of the bad teeth,
    /// follow it.
    void mouthMove(double scl);

private:
    void loadArm();
    void loadHead();
    void boot();
    void loadMouth();

    BeganSign grabHead();
    MovedSign steerHead(Vec2 finger);

    void positionUpdate();
    void follow();
    /// Turns both links so that they meet at the elbow.
    void bendLinks();

    void delayCircleTips();
    void stopDelayCircleTips();

    void takePicture();
    /// Sends the head aside to show the picture.
    void settleForPicture();
    Sprite& addDarkScreen(double z, Vec2 position);
    void addShutter(Vec2 position, double anchorY, double travel);

    const Ref<MainLayer> _layer;
    /// The world point that the head follows.
    Vec2 _touchPoint;
    const Vec2 _enterPoint;
    /// Where the X-ray mouth stands in the window while the head is at its reference point.
    Vec2 _mouthInitPos;
    double _mouthScale = 1;
    /// The bad teeth, in the world and on the patient's mouth; and where that mouth stood when they were measured.
    Vec2 _target;
    Vec2 _targetOnMouth;
    Vec2 _mouthHome;

    /// The link at the base, and the one that carries the head.
    Ref<Sprite> _lineR;
    Ref<Sprite> _lineL;
    Ref<Sprite> _jointL;
    /// The head and its window.
    Ref<Sprite> _xRay;
    Ref<ClippingNode> _clip;
    Ref<Mouth> _mouth;
    Ref<Sprite> _xPicture;

    Action _delayCircleAction;
    Ref<Sprite> _guideCircle;
    bool _isMove = false;
    bool _hasArrive = false;
};

} // namespace kelvora::dentist
