#pragma once

#include "engine/render/Paint.hpp"
#include "engine/scene/Chained.hpp"

#include <string_view>

namespace engine {

struct Picture;

struct StreakStyle {
    /// How long a piece of the ribbon lasts.
    double fadeSeconds = 0.5;
    /// The node must move this far to lengthen the ribbon.
    double minSegment = 1;
    double width = 20;
    Color color;
    Blend blend = Blend::Normal;
};

/// A ribbon that follows the node's path through its parent's space and fades behind it. The picture is stretched
/// over the whole ribbon, its right end at the node.
class MotionStreak : public Chained<MotionStreak> {
public:
    MotionStreak(std::string_view path, const StreakStyle& style);

    /// Forgets the path so far.
    void reset() { _path.clear(); }

    void update(double seconds) override;

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    struct Footprint {
        Vec2 at;
        double age = 0;
    };

    const Picture* _picture;
    StreakStyle _style;
    /// The oldest first.
    std::vector<Footprint> _path;
};

} // namespace engine
