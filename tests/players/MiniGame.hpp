#pragma once

#include "kelvora/com/play/DraggedTool.hpp"
#include "players/Player.hpp"

/// What the players of all mini-games do alike.
namespace players {

/// Makes `turn` again and again, with a step in between, until the running mini-game's scene is ending. A turn looks
/// at the scene, does the next sensible thing if there is one, and leaves no finger down.
void playUntilOver(support::Session& game, const std::function<void()>& turn);

/// Whether a finger could take the tool now: it is unlocked, at rest and in sight.
bool isReady(support::Session& game, const engine::Ref<kelvora::DraggedTool>& tool);

/// Takes the tool and brings its anchor point to `target`. The finger stays down.
void carry(support::Session& game, const engine::Ref<kelvora::DraggedTool>& tool, engine::Vec2 target,
           double seconds = 0.4);

} // namespace players
