/*
 * Keeps a map from scene names to the functions that play them, and runs a mini-game by looking up
 * the current scene again after each change until the hospital appears.
 */
#include "players/Player.hpp"

namespace players {
namespace {

/// Time for the closing animations, the fireworks and the curtain.
constexpr double kSecondsToLeave = 60;
constexpr int kMaxScenes = 8;

// Player objects are built during static initialisation, in no fixed order between source files,
// so the map is created on first use.
std::map<std::string, Player::Play>& registry() {
    static std::map<std::string, Player::Play> players;
    return players;
}

} // namespace

Player::Player(const std::string& sceneName, Play play) {
    registry()[sceneName] = std::move(play);
}

void solve(support::Session& game) {
    for (int played = 0; played < kMaxScenes; ++played) {
        const std::string scene = game.sceneName();
        const auto player = registry().find(scene);
        if (player == registry().end()) throw std::runtime_error("no player plays the scene '" + scene + "'");
        player->second(game);
        if (!game.waitUpTo(kSecondsToLeave, [&] { return game.sceneName() != scene; })) {
            throw std::runtime_error("the scene '" + scene + "' did not end after its player was done");
        }
        if (game.sceneName() == "hospital") return;
    }
    throw std::runtime_error("the mini-game goes round in circles");
}

} // namespace players
