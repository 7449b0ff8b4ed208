#pragma once

#include "engine/scene/Node.hpp"

namespace kelvora::DispensaryTools {

using namespace engine;

/// A finger that presses at `pos1` and drags to `pos2` along a trail of light, over and over.
struct DragGuide {
    Node& main;
    Vec2 pos1;
    Vec2 pos2;
    /// The wait before it shows.
    double time = 0;
    double z = 19;
    /// Darkens the screen, but for a hole at `maskPos` or else at `pos1`.
    bool isMask = false;
    std::optional<Vec2> maskPos{};
};

/// Takes the place of a guide that is still waiting. A layer shows one finger, one trail and one mask at most.
void loadDragGuide(const DragGuide& guide);
void removeDragGuide(Node& main);

void loadDragFinger(Node& main, Vec2 pos1, Vec2 pos2, double z);
void loadGuideStreak(Node& main, Vec2 pos1, Vec2 pos2, double z);
void loadGuideMask(Node& main, Vec2 position, double z);

} // namespace kelvora::DispensaryTools
