#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A small wall shelf. Its picture belongs to the wall, behind everything on the floor.
class S_shelf : public StaticNode {
public:
    static constexpr const char* TAG = "S_shelf";

    explicit S_shelf(const Params& params);

    void loadOther() override;
    Answer staticJudgeNode(Movable& node) override;
    Rect getInteractiveBox() const override;
};

} // namespace kelvora::hospital
