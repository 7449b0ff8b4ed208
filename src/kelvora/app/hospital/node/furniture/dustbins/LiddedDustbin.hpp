#pragma once

#include "host/props/S_baseDustbin.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A bin that swallows nothing while its lid is shut.
class LiddedDustbin : public S_baseDustbin {
public:
    Answer staticJudgeNode(Movable& node) override;

    /// Both are ignored while the lid moves.
    void openLid();
    void closeLid();

    bool _isOpen = true;

protected:
    using S_baseDustbin::S_baseDustbin;

    virtual void showLid(bool open) = 0;

    bool _opening = false;
};

} // namespace kelvora::hospital
