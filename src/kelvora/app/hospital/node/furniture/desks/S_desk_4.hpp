#pragma once

#include <array>

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The CT room's control desk.
class S_desk_4 : public StaticNode {
public:
    static constexpr const char* TAG = "S_desk_4";

    explicit S_desk_4(const Params& params);

    void onRender() override;
    Answer staticJudgeNode(Movable& node) override;
    Rect getInteractiveBox() const override { return tallerBox(5); }

    /// Where a thing stays just where it is let go.
    static constexpr std::array<Vec2, 4> _leftPlece{{{60, 88}, {28, 130}, {186, 130}, {219, 88}}};
};

} // namespace kelvora::hospital
