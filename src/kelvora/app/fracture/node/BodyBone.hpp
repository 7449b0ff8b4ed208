#pragma once

#include "host/roles/RoleFigure.hpp"

namespace kelvora::fracture {

/// The patient as the scanner sees them. Wherever this node hangs, each bone stays over its part of the real figure,
/// and breathes and nods with it.
class BodyBone : public engine::Node {
public:
    BodyBone(const host::RoleFigure& figure, host::Side badSide) : _figure(figure), _badSide(badSide) {}

    void onRender() override;
    void update(double seconds) override;

private:
    /// A node that lies on the screen as `part` does.
    struct Twin {
        engine::Node& node;
        engine::Ref<engine::Node> part;
    };

    engine::Node& twinOf(engine::Node& part, double z);
    /// Lays an outline and its bones, both centred on their joint, over a part of the figure. Returns the bones' twin.
    engine::Node& cover(engine::Node& part, const std::string& outline, const std::string& bones, engine::Vec2 joint,
                        engine::Vec2 fit);
    void loadTrunk();

    const host::RoleFigure& _figure;
    host::Side _badSide;
    std::vector<Twin> _twins;
};

} // namespace kelvora::fracture
