#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// Stands for something soft in the backdrop: what falls on it hops once. Its size is the param `contentSize`.
class SoftPlace : public StaticNode {
public:
    struct Hop {
        /// Where the node's anchor lands.
        Vec2 pos;
        /// The height that the fall's time is taken from; by default the true one.
        std::optional<double> high;
        double jumpHigh = 20;
        double jumpTime = 0.2;
        /// It can be touched on its way.
        bool noIgnore = false;
        bool noSnd = false;
        bool noSave = false;
        Callback callBack;
    };

    /// Answers `Handled`.
    Answer placeFloorAct(Movable& node, const Hop& hop);

protected:
    static constexpr double kWidestNode = 400;
    /// Things land between 0 and this.
    static constexpr double kDepth = 40;

    explicit SoftPlace(const Params& params);
    void loadOther() override { contentSize(_contentSize); }

private:
    const Size _contentSize;
};

} // namespace kelvora::hospital
