#pragma once

#include "duredirodoz/V.hpp"
#include "engine/scene/Sprite.hpp"

namespace kelvora::dentist {

using namespace duredirodoz;

class MainLayer;

/// Base of the dentist's hand tools: one way to come in, to leave and to stay on the screen.
class BaseProp : public Sprite {
public:
    void enter(Callback callBack = {});
    /// Leaves to the right, calls back and removes itself.
    virtual void quit(Callback callBack = {});

    /// Where the tool takes effect, in the world.
    Vec2 workPoint() const { return _helpNode->worldpoint(); }

protected:
    /// `probe` is the working point in the tool's own space.
    BaseProp(MainLayer& layer, std::string_view picture, Vec2 probe, Vec2 enterPos = {800 + X_OFFSET, 150});

    /// A tool stops its effects and sounds here.
    virtual void quitBeforeEvent() {}

    static void enterEffect();
    static void quitEffect();
    static void touchEffect();

    /// Goes as near to the position as the screen's edges and buttons allow its box, or that rectangle of its own.
    void dragTo(Vec2 position, std::optional<Rect> boundingRect = {});

    const Ref<MainLayer> _layer;
    Ref<Sprite> _helpNode;

private:
    Vec2 _enterPos;
};

} // namespace kelvora::dentist
