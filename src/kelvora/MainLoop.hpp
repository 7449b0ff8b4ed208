#pragma once

namespace kelvora {

class Application;

/// Plays the game in its window, on the wall clock, until the player or a signal ends it (true), or the game itself
/// has nothing left to show (false).
bool runMainLoop(Application& app);

} // namespace kelvora
