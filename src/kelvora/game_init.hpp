#pragma once

#include "duredirodoz/zv/GameBase.hpp"

namespace kelvora {

/// The sub-package's application object.
class Game : public duredirodoz::zv::GameBase {
public:
    static constexpr const char* TAG = "game";
};

} // namespace kelvora
