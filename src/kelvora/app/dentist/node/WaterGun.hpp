#pragma once

#include "kelvora/app/dentist/node/BaseProp.hpp"
#include "kelvora/app/dentist/node/Effects.hpp"
#include "kelvora/app/dentist/node/Flipbook.hpp"
#include "kelvora/com/play/HeldSound.hpp"

namespace kelvora::dentist {

/// Rinses the crumbs away. Its water plays over a patch, so that a rough aim is enough.
class WaterGun : public BaseProp {
public:
    explicit WaterGun(MainLayer& layer);

    void onRender() override;

    /// The effect of one crumb washed away.
    void loadGreyParticle();
    /// Ends the stream.
    void stopWaterAction();

private:
    void onPickUp() override;
    void onRelease() override;
    void spray();

    Ref<Flipbook> _waterLine;
    Action _streamAction;
    Action _sprayAction;
    /// Where in the patch the water falls now, in the world.
    Vec2 _hitPoint;
    int _sprayCount = 0;
    HeldSound _workSound{"sfx29803077"};
};

} // namespace kelvora::dentist
