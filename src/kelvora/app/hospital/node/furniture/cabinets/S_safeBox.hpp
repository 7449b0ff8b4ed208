#pragma once

#include "host/props/S_normal.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

class S_toothdoor;

/// The tooth fairy's safe. Only its key opens it, and a tap on the open door locks it again. The shutter over its
/// keyhole is its child, an `S_toothdoor`.
class S_safeBox : public StaticNode {
public:
    static constexpr const char* TAG = "S_safeBox";
    enum Status { Locked = 1, Open = 2 };

    explicit S_safeBox(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;

    /// The key turns in the lock and hops onto the top, so that it is never locked in.
    void operationSafeBox(Movable& key);

private:
    void touchDoor();
    void unlock();
    void showStatus();
    /// A key that has been thrown away would leave the safe locked for good.
    void replaceLostKey();

    Ref<host::S_normal> _door;
    Ref<S_toothdoor> _shutter;
};

} // namespace kelvora::hospital
