#pragma once

#include "support/GameTest.hpp"

namespace players {

/// What every mini-game must stand: its player wins it on several seeds, patients and screen shapes, also after random
/// touches, and the back key leaves it at any moment. A game signs up with its second name:
///
///     INSTANTIATE_TEST_SUITE_P(Vision, MiniGameCheck, testing::Values("vision"));
class MiniGameCheck : public support::GameTest, public testing::WithParamInterface<const char*> {
protected:
    /// A fresh game inside the mini-game; the seed also chooses the patient.
    support::Session& enter(unsigned seed, engine::Size shape);
    /// The hospital is back, after one time record, and with the reward only if `finished`.
    void expectBack(bool finished);
};

} // namespace players
