#pragma once

#include "engine/action/Curve.hpp"
#include "engine/action/Step.hpp"
#include "engine/base/Geometry.hpp"

#include <string>

/// The builders of steps. Times are in seconds, points in the parent's space, angles in degrees clockwise.
///
/// "By" steps add their change, so they combine with drags and with each other. "To" steps end exactly on their
/// target, and when two of them want the same property, the one that began later has it.
namespace engine::steps {

Step delay(double seconds);
/// An empty function is allowed, and does nothing.
Step fn(Callback call);
Step show();
Step hide();
Step place(Vec2 point);
Step remove();

Step moveTo(double seconds, Vec2 point);
Step moveBy(double seconds, Vec2 offset);
Step jumpTo(double seconds, Vec2 point, double height, int hops = 1);
Step jumpBy(double seconds, Vec2 offset, double height, int hops = 1);
/// A wavy path that swings `height` to either side of the straight line.
Step sinTo(double seconds, Vec2 point, double height, double waves);
Step sinBy(double seconds, Vec2 offset, double height, double waves);

Step scaleTo(double seconds, double factor);
Step scaleTo(double seconds, double factorX, double factorY);
Step scaleBy(double seconds, double factor);
Step scaleBy(double seconds, double factorX, double factorY);
/// Turns the shorter way round.
Step rotateTo(double seconds, double angle);
Step rotateBy(double seconds, double angle);
Step skewTo(double seconds, double angleX, double angleY);
Step skewBy(double seconds, double angleX, double angleY);

Step fadeIn(double seconds);
Step fadeOut(double seconds);
Step fadeTo(double seconds, double opacity);

/// Frames of a sprite; the last one stays shown. The frames of a prefix are prefix + number + ".png".
Step image(const std::string& prefix, int count, double secondsPerFrame);
/// Plays backwards when `first` is above `last`.
Step imageRange(const std::string& prefix, int first, int last, double secondsPerFrame);
Step fileNames(std::vector<std::string> paths, double secondsPerFrame);

/// Calls `apply` once a frame with the progress, and with exactly 1 at the end.
Step tween(double seconds, std::function<void(double progress)> apply);

/// One after another.
Step line(Steps steps);
/// All at once; it ends with the longest.
Step union_(Steps steps);
/// Without end, or `count` times; a count computed from times is rounded to the nearest whole number.
Step cycle(Steps steps);
Step cycle(Steps steps, double count);
Step easing(Curve curve, Step step);

} // namespace engine::steps
