#pragma once

#include "kelvora/com/CurtainLayer.hpp"

namespace kelvora::hospital {

/// The hospital's screen controls, and its curtain.
class ButtonLayer : public CurtainLayer {
public:
    using CurtainLayer::CurtainLayer;
};

} // namespace kelvora::hospital
