#pragma once

#include "host/roles/RoleHead.hpp"
#include "kelvora/app/fracture/node/BasePopup.hpp"

namespace kelvora::fracture {

class Bandage;
class Instrument;
class MainLayer;
class Onlooker;

/// The splint treatment, on a close-up of the broken arm.
class Popup : public BasePopup {
public:
    /// In order.
    enum class Phase { Shut, Opening, Bones, Splints, Winding, Cutting, Done };

    /// The treatments it knows.
    enum class RecureType { Splint = 1 };

    Popup(MainLayer& mainLayer, RecureType recureType) : _mainLayer(mainLayer), _recureType(recureType) {}

    /// Starts the treatment, or moves it on.
    void nextStep();
    Phase phase() const { return _phase; }

private:
    void loadCloseUp();
    void loadSteps(int direction);
    void offer(Instrument& instrument, engine::Vec2 home, double delay = 0);
    /// Ticks off the present step, and goes on once the patient has had a moment to enjoy it.
    void finishStep(host::Face face, double seconds);

    void setBones();
    void healBone();
    void laySplint(std::size_t index);
    void wind();
    void snip();
    void finish();

    MainLayer& _mainLayer;
    const RecureType _recureType;
    Phase _phase = Phase::Shut;
    /// Drawn for an arm that points to the right, and mirrored for the other. Both share one space.
    engine::Ref<engine::Node> _dressing;
    engine::Ref<engine::Node> _tools;

    engine::Ref<engine::Node> _bump;
    engine::Ref<engine::Node> _film;
    engine::Ref<Bandage> _bandage;
    engine::Ref<Onlooker> _onlooker;
    std::vector<engine::Ref<engine::Node>> _steps;
    int _loosePieces = 0;
};

} // namespace kelvora::fracture
