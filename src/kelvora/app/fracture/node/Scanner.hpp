#pragma once

#include "kelvora/app/fracture/node/Instrument.hpp"
#include "kelvora/com/play/HeldSound.hpp"

namespace kelvora::fracture {

class BodyBone;
class MainLayer;

/// The X-ray window. While it lies over the break its lamps light one by one; with the last it has found the break, and
/// hands over to the treatment.
class Scanner : public Instrument {
public:
    /// `badBondDir` is the layer's: 1 or 2.
    Scanner(MainLayer& mainLayer, int badBondDir, engine::Vec2 enterPos);

    void onRender() override;
    void update(double seconds) override;

    void enter();

protected:
    engine::Vec2 goal() const override;
    void onPickUp() override { _hum.start(); }
    /// It takes its time over the break, and is never snatched from a child who is only looking around.
    void onDrag() override {}
    void onRelease() override;
    void onArrive() override;

private:
    void loadWindow();
    void showLamps();
    void findBreak();

    MainLayer& _mainLayer;
    const int _badBondDir;
    HeldSound _hum{"sfx29805004"};
    engine::Ref<BodyBone> _bodyBone;
    std::vector<engine::Ref<engine::Node>> _lamps;
    /// From 0 to 1.
    double _progress = 0;
};

} // namespace kelvora::fracture
