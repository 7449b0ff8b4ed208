#pragma once

#include "duredirodoz/zv/GameBase.hpp"
#include "kelvora/com/BadgeContor.hpp"
#include "kelvora/com/SecondManage.hpp"

namespace kelvora {

/// The sub-package's application object. Making it is the whole init: the shared modules, the storage defaults and
/// the table of scenes.
class Game : public duredirodoz::zv::GameBase {
public:
    static constexpr const char* TAG = "game";

    Game();

    /// The window has another shape than the running scene. A mini-game keeps its own to the end; the hospital, in
    /// which a child may stay for an hour, takes the new one if this is a quiet moment.
    static void offerNewShape();

    /// Not even the hospital could be built, so nothing is left to play: the game should close.
    bool isClosing() const { return _closing; }

private:
    template <class MainLayer>
    void addMiniGame(const std::string& secondName);

    BadgeContor _badgeContor;
    SecondManage _secondManage;
    bool _closing = false;
};

} // namespace kelvora
