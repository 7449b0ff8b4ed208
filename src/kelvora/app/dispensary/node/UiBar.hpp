#pragma once

#include "kelvora/app/dispensarymedicine/node/ListBoard.hpp"

namespace kelvora::dispensary {

/// The list at the counter. It starts empty, and the computer's icons fly into it.
class UiBar : public dispensarymedicine::ListBoard {
public:
    explicit UiBar(const MedicineList& medicines);

    void enter(double time = kSlideSeconds) { slideIn(time, {}); }
    /// The icon of that medicine has arrived.
    void reveal(int id);
};

} // namespace kelvora::dispensary
