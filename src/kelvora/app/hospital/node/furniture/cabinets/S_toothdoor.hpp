#pragma once

#include "host/props/S_baseDoor.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A little shutter with a tooth on it, which slides up and down. With `_tag` 1 it guards the safe box's keyhole.
class S_toothdoor : public S_baseDoor {
public:
    static constexpr const char* TAG = "S_toothdoor";
    enum Status { Closed = 1, Open = 2 };

    explicit S_toothdoor(const Params& params);

    void onRender() override;
    void initData() override;
    void onEnterTransitionFinish() override;
    Answer staticJudgeNode(Movable& node) override;

    void openDoor() override;
    void closeDoor() override;
};

} // namespace kelvora::hospital
