#pragma once

#include "host/roles/RoleFigure.hpp"

namespace kelvora::fracture {

/// The sore place on the patient's own arm, whose child it is. It has the arm held out and kept still.
class Forearm : public engine::Node {
public:
    Forearm(host::RoleFigure& figure, host::Side side) : _figure(figure), _side(side) {}

    /// How much longer than a child's arm the figure's is, fingers included.
    static double stretchOf(const host::RoleFigure& figure);

    void onRender() override;
    void bandage();

private:
    host::RoleFigure& _figure;
    host::Side _side;
};

} // namespace kelvora::fracture
