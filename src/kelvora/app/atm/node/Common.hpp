#pragma once

#include "duredirodoz/A.hpp"
#include "duredirodoz/ActionFn.hpp"
#include "kelvora/com/play/Motions.hpp"
#include "kelvora/com/play/Pulse.hpp"

/// The numbers and motions that the nodes of the cash-machine game share.
namespace kelvora::atm {

using namespace duredirodoz;
using motions::glideTo;

inline constexpr int kBillValue = 100;
inline constexpr const char* kBillPicture = "atm/money.png";
inline constexpr Vec2 kBottomMiddle{0.5, 0};

/// The card and the receipt come out in this time, and fly this far beyond the right edge in as much again.
inline constexpr double kHandBackSeconds = 0.8;
inline constexpr double kFlownOff = 100;

/// How the card and the screen buttons ask for a touch.
inline const Beat kBeckon{{1.1, 1, 1.1, 1, 1.1, 1}, 0.15};

/// Fades in on the way.
inline Step appearAlong(double seconds, Step way) {
    return A::easing(A::sineOut, A::union_({A::fadeIn(seconds), std::move(way)}));
}

inline void bounce(Node& node, double strength, Callback done = {}) {
    actionFn::slowAction(node, 0.05, strength, std::move(done));
}

/// The endless breathing of a slot's light.
inline Step glowing(double largest) {
    return A::cycle(
        {A::union_({A::fadeTo(0.4, 150), A::scaleTo(0.4, largest)}), A::union_({A::fadeIn(0.4), A::scaleTo(0.4, 1)})});
}

/// The endless swelling of what the machine has handed back.
inline Step swelling() {
    return A::cycle({A::scaleTo(0.8, 1.15), A::scaleTo(0.8, 1.2)});
}

} // namespace kelvora::atm
