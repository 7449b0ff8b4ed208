/*
 * Combines the seating of `S_chair` with an entrance that is always active, and links the chair to
 * the tooth screen through the main layer. The chair enters itself there when it renders.
 */
#pragma once

#include "kelvora/app/hospital/layer/MainLayer.hpp"
#include "kelvora/app/hospital/node/entrances/S_chair.hpp"
#include "kelvora/app/hospital/node/medical/S_toothScreen.hpp"

namespace kelvora::hospital {

/// The dental chair.
class S_entrance_dentist : public S_chair {
public:
    static constexpr const char* TAG = "S_entrance_dentist";

    explicit S_entrance_dentist(const Params& params) : S_chair(activeFor(Treatment::Dentist, params), kSeat, kLean) {
        _categoryName = "s_entrance_dentist";
    }

    void onRender() override {
        S_chair::onRender();
        mainLayer()._toothChair = *this;
    }

    /// The screen above shows the tooth of whoever sits down.
    Answer staticJudgeNode(Movable& node) override {
        const Answer answer = S_chair::staticJudgeNode(node);
        // Seating comes first, and a refused drop leaves the screen as it is. The screen is
        // optional.
        if (const auto& screen = mainLayer()._toothScreen; screen && answer == Answer::Handled) screen->showTooth();
        return answer;
    }

private:
    static constexpr Vec2 kSeat{262, 112};
    static constexpr double kLean = 10;
};

} // namespace kelvora::hospital
