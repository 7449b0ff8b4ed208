/*
 * Declares a desk that decides which dropped nodes it takes, and enlarges its interactive box
 * through tallerBox so that it differs from the default.
 */
#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The eye doctor's corner desk.
class S_ophthalmologyDesk : public StaticNode {
public:
    static constexpr const char* TAG = "S_ophthalmologyDesk";

    explicit S_ophthalmologyDesk(const Params& params);

    Answer staticJudgeNode(Movable& node) override;
    Rect getInteractiveBox() const override { return tallerBox(3); }
};

} // namespace kelvora::hospital
