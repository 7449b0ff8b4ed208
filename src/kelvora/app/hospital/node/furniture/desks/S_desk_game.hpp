/*
 * Declares a table with a fixed outline as its top, which decides by itself which drops may stay.
 * The outline is given in the desk's own coordinates, so it has to be kept in step with the
 * picture that onRender places.
 */
#pragma once

#include <array>

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The lounge's winding play table.
class S_desk_game : public StaticNode {
public:
    static constexpr const char* TAG = "S_desk_game";

    explicit S_desk_game(const Params& params);

    void onRender() override;
    // The outline is not convex. Its upper edge dips to (103.60, 84.41), so a drop at (110, 130)
    // is off the top although it lies within the outline's overall width and height.
    Answer staticJudgeNode(Movable& node) override;

    /// The top, where a thing stays just where it is let go.
    static constexpr std::array<Vec2, 11> _plecePos{{{11.77, 157.75},
                                                     {72.57, 155.98},
                                                     {103.60, 84.41},
                                                     {255.10, 131.07},
                                                     {374.82, 131.68},
                                                     {471.96, 54.91},
                                                     {393.14, 53.75},
                                                     {321.15, 87.57},
                                                     {174.39, 37.66},
                                                     {53.10, 48.26},
                                                     {14.72, 84.39}}};
};

} // namespace kelvora::hospital
