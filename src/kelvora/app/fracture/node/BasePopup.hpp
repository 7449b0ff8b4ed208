#pragma once

#include "engine/scene/Node.hpp"

namespace kelvora::fracture {

/// A panel that springs open in the middle of the dimmed screen, wherever the popup itself stands.
class BasePopup : public engine::Node {
protected:
    void open(engine::Callback opened);
    void close(engine::Callback closed);

    /// Its origin is its middle. It is there from `open` on.
    engine::Node& panel() const { return *_panel; }

private:
    engine::Ref<engine::Node> _mask;
    engine::Ref<engine::Node> _panel;
};

} // namespace kelvora::fracture
