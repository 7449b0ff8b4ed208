#pragma once

namespace kelvora {

class Application;

/// Plays the game in its window, on the wall clock, until the player or a signal ends it.
void runMainLoop(Application& app);

} // namespace kelvora
