#pragma once

#include "engine/base/Geometry.hpp"

#include <span>
#include <vector>

namespace kelvora {

/// Points that a tool must pass, by which a piece of work is judged to be done without reading any pixels.
class CheckPoints {
public:
    CheckPoints() = default;
    /// `reach` is for `checkNear`.
    explicit CheckPoints(std::span<const engine::Vec2> points, double reach = 0)
        : _open(points.begin(), points.end()), _total(points.size()), _reach(reach) {}

    /// Strikes off the points for which `isPassed` holds. It is asked once about each.
    template <class Test>
    void checkIf(Test isPassed) {
        std::erase_if(_open, isPassed);
    }

    /// Strikes off the points that are nearer than the reach.
    void checkNear(engine::Vec2 position) {
        checkIf([&](engine::Vec2 point) { return (point - position).length() < _reach; });
    }

    const std::vector<engine::Vec2>& open() const { return _open; }
    std::size_t checked() const { return _total - _open.size(); }
    double share() const { return shareOf(checked()); }
    double openShare() const { return shareOf(_open.size()); }

private:
    double shareOf(std::size_t count) const { return static_cast<double>(count) / static_cast<double>(_total); }

    std::vector<engine::Vec2> _open;
    std::size_t _total = 0;
    double _reach = 0;
};

} // namespace kelvora
