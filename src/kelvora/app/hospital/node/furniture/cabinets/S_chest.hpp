#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A chest of drawers, which are its children. It takes items on its top, even when they are let go a little above
/// it, but only what a board or shelf on the wall over it does not take. With `maskName` it has a face that the
/// drawers slide behind.
class S_chest : public StaticNode {
public:
    static constexpr const char* TAG = "S_chest";

    explicit S_chest(const Params& params);

    void loadOther() override;
    Answer staticJudgeNode(Movable& node) override;
    Rect getInteractiveBox() const override;
    NodePriority getNodePriority() const override;
};

} // namespace kelvora::hospital
