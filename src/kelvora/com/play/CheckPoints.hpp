#pragma once

#include "engine/base/Geometry.hpp"

#include <vector>

namespace kelvora::dentist {

/// Points that a tool must pass near, by which a piece of work is judged to be done.
class CheckPoints {
public:
    CheckPoints(std::span<const engine::Vec2> points, double reach)
        : _open(points.begin(), points.end()), _total(points.size()), _reach(reach) {}

    void checkNear(engine::Vec2 position) {
        std::erase_if(_open, [&](engine::Vec2 point) { return (point - position).length() < _reach; });
    }

    std::size_t checked() const { return _total - _open.size(); }
    double share() const { return static_cast<double>(checked()) / static_cast<double>(_total); }

private:
    std::vector<engine::Vec2> _open;
    std::size_t _total;
    double _reach;
};

} // namespace kelvora::dentist
