#pragma once

#include "engine/scene/Node.hpp"

namespace kelvora::DispensaryTools {

using namespace engine;

/// Grows wider and flatter twice, and ends with both scales at their mean. Dropped while the node's `isfirst` is set.
void feedback(Node& node, double strength = 1, double time = 0.1);
/// Set while a `feedback` runs. One that is cut short leaves it set, until a caller clears it.
bool& isfirst(Node& node);
/// Stops everything on the node, and leaves it at this scale, ready for the next squash.
void settle(Node& node, double scale);

struct BounceOptions {
    std::optional<double> scaleY{};
    std::optional<double> strengthX{};
    std::optional<double> strengthY{};
    double time = 0.1;
    Callback fn{};
};

/// The same squash about a given scale, to which the node snaps. It replaces a running bounce, whose callback is
/// dropped.
void bounceAction(Node& node, double strength = 1, double scaleX = 1, const BounceOptions& options = {});
/// Squashes once instead of twice.
void bounceActionOne(Node& node, double strength = 1, double scaleX = 1, const BounceOptions& options = {});
/// Each stops either kind, and leaves the scale as it is.
void stopBounceAction(Node& node);
void stopBounceActionOne(Node& node);

/// The pulse guide: waits, swells twice, and begins again. Nothing on a node that pulses already.
void openGuide(Node& node, double pause = 3, double swell = 0.2);
/// Gives a pulsing node its scale back.
void stopGuide(const Ref<Node>& node);
bool isGuided(const Node& node);

/// Breathes and sways slowly about that size and angle, without end.
void breathing(const Ref<Node>& node, double size = 1, double angle = 0, double rate = 0.05, double turn = 2);
/// Squeezes about the present scale, without end. Returns the period, which is drawn unless it is given.
std::optional<double> scaleBreath(const Ref<Node>& node, double dx = 0.01, double dy = 0.01,
                                  std::optional<double> time = {});

} // namespace kelvora::DispensaryTools
