#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// One compartment of an open cabinet, with a board or a hanging rail.
class S_cabinet_grid : public StaticNode {
public:
    static constexpr const char* TAG = "S_cabinet_grid";
    enum Tag { Board = 1, Rail = 2 };

    explicit S_cabinet_grid(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    /// It is asked after the props in front of it.
    NodePriority getNodePriority() const override;

    /// 1: it has an upper zone.
    const int _type;
    const int _doorIndex;

private:
    bool isUpstairs(double y) const;
};

} // namespace kelvora::hospital
