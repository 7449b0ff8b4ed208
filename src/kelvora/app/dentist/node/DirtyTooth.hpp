#pragma once

#include "engine/scene/Sprite.hpp"
#include "kelvora/app/dentist/node/Effects.hpp"
#include "kelvora/com/play/CheckPoints.hpp"

namespace kelvora::dentist {

class MainLayer;

inline constexpr Size kMouthSize{755, 451};

/// What is wrong with the teeth, laid over the mouth: the holes, and the stain that the polisher rubs off.
class DirtyTooth : public Chained<DirtyTooth, Sprite> {
public:
    explicit DirtyTooth(MainLayer& layer);

    void onRender() override;
    BeganSign onTouchBegan(const Touch&) override { return SIGN_TOUCH_BEGAN_SWALLOWS; }

    /// The middle of each tooth, in the node's space.
    static std::span<const Vec2> toothHelpTb();

    /// One stroke, between two world points.
    void materialPolish(Vec2 startPos, Vec2 endPos);
    void checkFinsih();
    void polishFinish();
    /// The stain blinks.
    void guide();
    void removeToothHole() { _toothHole.remove(); }

private:
    const Ref<MainLayer> _layer;
    Ref<Canvas> _yellowTexture;
    Ref<Sprite> _toothHole;
    CheckPoints _polishPoint;
    bool _isPolished = false;
};

} // namespace kelvora::dentist
