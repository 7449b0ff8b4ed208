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

private:
    template <class MainLayer>
    void addMiniGame(const std::string& secondName);

    BadgeContor _badgeContor;
    SecondManage _secondManage;
};

} // namespace kelvora
