#pragma once

#include "host/props/S_normal.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

class S_right_cabinet_door;

/// The wardrobe. It is open, and takes things, while one of its two sliding doors stands behind the other.
class S_right_cabinet : public StaticNode {
public:
    static constexpr const char* TAG = "S_right_cabinet";

    explicit S_right_cabinet(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;

    bool isOpen() const;

    /// The doors enter themselves.
    Ref<S_right_cabinet_door> door1, door2;

private:
    Ref<S_normal2> _mask;
};

} // namespace kelvora::hospital
