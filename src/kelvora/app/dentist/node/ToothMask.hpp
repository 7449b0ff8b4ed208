#pragma once

#include "engine/scene/ClippingNode.hpp"
#include "engine/scene/ColorRect.hpp"
#include "engine/scene/Sprite.hpp"
#include "kelvora/app/dentist/node/CheckPoint.hpp"
#include "kelvora/app/dentist/node/Effects.hpp"
#include "kelvora/app/dentist/node/ToothConfig.hpp"

namespace kelvora::dentist {

/// The unseen area of one magnified tooth, a grey rectangle at no opacity. It carries the filling, as it is painted
/// into the hole and then dried.
class ToothMask : public Chained<ToothMask, ColorRect> {
public:
    /// The steam of the drying rises on `layer`, outside the lens.
    ToothMask(const ToothConfig& tooth, Node& layer, Sprite& hole, Callback dried);

    void createMaterialTexture();
    /// Lays a blob at the world point; true when that is over the filling's box.
    bool paint(Vec2 pos);
    bool isPainted() const;
    /// Puts the finished filling in the place of the blobs.
    void toothFillOver();

    /// Dries the filling for as long as the probe's box is on it, and says whether it is.
    bool materialDry(const Node& probe);
    /// Keeps what has dried so far.
    void stopDrying();

    /// Starts an effect over the tooth, in the magnified view.
    ParticleSystem& emitOver(const std::string& name, double z);

private:
    std::string picture(const std::string& name) const;
    void startDrying();
    void dryStep();
    void dryFinish();
    /// Stops the effect's emission and removes it a little later; forgets it at once.
    void removeParticle1(Ref<ParticleSystem>& particle);

    const ToothConfig& _tooth;
    const Ref<Node> _layer;
    const Ref<Sprite> _hole;
    const Callback _dried;

    std::vector<CheckPoint> _materialCheckPoint;
    /// The filling, and the wet shine on it.
    Ref<Sprite> _material;
    Ref<Sprite> _sprite;
    Ref<ClippingNode> _clip;
    Ref<Canvas> _materialTexture;

    int _dryCount = 0;
    /// The filling's scale when its drying first began.
    std::optional<double> _materialScl;
    Action _dryAction;
    Action _pAction;
    Action _poAction;
    Ref<ParticleSystem> _particle2;
    Ref<ParticleSystem> _smokeParticle;
    bool _hasDried = false;
};

} // namespace kelvora::dentist
