#pragma once

#include "kelvora/app/fracture/node/Fitting.hpp"

namespace kelvora::fracture {

/// A padded board. It is long, so it may be let go anywhere along its place.
class Splint : public Fitting {
public:
    Splint(engine::Vec2 place, engine::Callback placed)
        : Fitting("fracture/splint/board.png", {place, {220, 72}, "sfx29805009"}, std::move(placed)) {}
};

} // namespace kelvora::fracture
