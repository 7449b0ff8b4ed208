#pragma once

#include "host/ArmatureBase.hpp"
#include "kelvora/app/car/layer/MainLayer.hpp"

namespace kelvora::car {

/// A germ on the ambulance. It wanders about its home, cowers under the water, and bursts when it has had enough.
class Bacteria : public ArmatureBase {
public:
    Bacteria(MainLayer& layer, const BacteriaKind& kind, Vec2 birthPos);

    void stainBirth();
    /// One run of its idle movement.
    void playStandby();

    /// The water has reached it, and has left it. The time in the water adds up over all contacts.
    void onEventColisionTime();
    void stopCalculateColisionTime();

    bool _isConllision = false;
    bool _isDead = false;

private:
    /// The state it starts in: dry, alive, and swinging to the right first.
    void initData();
    void movementHandler(Armature& armature, MovementEvent event, const std::string& movement) override;
    std::string movementName(const char* suffix) const { return _name + suffix; }
    /// The row of its kind in the germ table.
    const BacteriaKind& kind() const { return *BacteriaConfig::getStaConfig(_type); }
    void playBreath();
    void playBreath1();
    void playTerrified();
    void playDead();
    void afterBreath();
    void afterFreeAction();
    void initFreeCount() { _freeCount = kind().freeCount; }

    void moveAction();
    void stopMoveAction() { _moveAct.stop(); }
    Vec2 getMoveToPosition();
    void recoveryBreath();

    void soak();
    void germDeathAction();
    void loadDeathParticle();

    /// What the names of its movements begin with.
    const std::string _name;
    /// "red", "green" or "blue".
    const std::string_view _type;
    MainLayer& _layer;
    const Vec2 _birthPos;
    /// The side of its home to which it wanders next.
    double _deltaX = 0;
    double _collisionTime = 0;
    int _eyeCount = 0;
    int _freeCount = 0;
    Action _moveAct;
    Action _colisionTimer;
};

} // namespace kelvora::car
