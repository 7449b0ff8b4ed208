/*
 * Holds the loop and the tool handling shared by the players; all waiting is in game time.
 */
#include "players/MiniGame.hpp"

#include "duredirodoz/V.hpp"
#include "kelvora/com/BaseSecondLayer.hpp"

namespace players {

using namespace engine;

namespace {

constexpr double kPatienceSeconds = 300;

} // namespace

void playUntilOver(support::Session& game, const std::function<void()>& turn) {
    const Ref main = game.await<kelvora::BaseSecondLayer>();
    const double deadline = game.time() + kPatienceSeconds;
    while (main && !main->isEnding()) {
        if (game.time() > deadline) throw std::runtime_error("the player is stuck in '" + game.sceneName() + "'");
        // Turns wait for the curtain, but the step below runs regardless, or the curtain would
        // never open.
        if (main->getScene()->getButtonLayer().isCurtainOpen()) turn();
        game.step();
    }
}

bool isReady(support::Session& game, const Ref<kelvora::DraggedTool>& tool) {
    if (!tool) return false;
    const Vec2 before = tool->worldpoint();
    // Asking costs one step of the game: a tool that moved in it is not at rest, and one that
    // vanished turns the reference null.
    game.step();
    return tool && !tool->isLocked() && tool->isShown() && tool->worldpoint() == before &&
           duredirodoz::V.box().contains(game.centreOf(*tool));
}

void carry(support::Session& game, const Ref<kelvora::DraggedTool>& tool, Vec2 target, double seconds) {
    // The grip keeps its offset from the anchor, so the finger aims beside the target by that
    // much.
    const Vec2 finger = target + tool->gripPoint() - tool->worldpoint();
    game.down(game.centreOf(*tool));
    game.glide(finger, seconds);
}

} // namespace players
