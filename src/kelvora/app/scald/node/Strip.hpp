#pragma once

#include "engine/scene/Sprite.hpp"

#include <algorithm>

namespace kelvora::scald {

/// One turn of bandage round a finger. The strip itself is an unseen guide that starts at its position and points
/// along its rotation; its body grows along it.
class Strip : public engine::Sprite {
public:
    explicit Strip(std::string_view path) : Sprite(path), _body(engine::make<Sprite>(path).to(*this)) {
        anchor(0, 0.5).opacity(0);
        _body->anchor(0, 0.5).p(0, ch() / 2).scaleX(0);
    }

    /// Draws the body out as far as a world point, and no farther than the strip goes.
    void drawTo(engine::Vec2 world) { _body->scaleX(std::clamp(toLocal(world).x / cw(), 0.0, 1.0)); }
    bool isDone() const { return _body->scaleX() >= 1; }

private:
    engine::Ref<engine::Sprite> _body;
};

} // namespace kelvora::scald
