#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A cabinet that bathes what is behind its glass in a pulsing light. Things can stand on its top too.
class S_disinfection_cabinet : public StaticNode {
public:
    static constexpr const char* TAG = "S_disinfection_cabinet";

    explicit S_disinfection_cabinet(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    Rect getInteractiveBox() const override;

    /// The z of an item in compartment 1, the lower, or 2; nothing for the usual one.
    static std::optional<double> getZorByIndex(int index, Vec2 position);
};

} // namespace kelvora::hospital
