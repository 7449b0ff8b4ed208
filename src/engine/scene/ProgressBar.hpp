#pragma once

#include "engine/scene/Chained.hpp"

#include <string_view>

namespace engine {

struct Picture;

/// How a progress bar fills; from left to right unless told otherwise.
struct BarFill {
    /// The point that it fills from, as a fraction of its size.
    Vec2 midpoint{0, 0};
    /// For each axis, 1 if the shown part grows along it and 0 if it is always whole.
    Vec2 changeRate{1, 0};
};

/// Shows a part of a picture, at first none. It is anchored at its centre and has the whole picture's size.
class ProgressBar : public Chained<ProgressBar> {
public:
    explicit ProgressBar(std::string_view path, const BarFill& fill = {});

    ProgressBar& display(std::string_view path);

    /// Kept between 0 and 100.
    double percentage() const { return _percentage; }
    ProgressBar& percentage(double percentage);

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    const Picture* _picture = nullptr;
    BarFill _fill;
    double _percentage = 0;
};

} // namespace engine
