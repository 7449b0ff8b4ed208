#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The printer of X-ray films. It prints when it is tapped or the scanner asks, unless a film still lies in it.
class S_ct_printer : public StaticNode {
public:
    static constexpr const char* TAG = "S_ct_printer";

    explicit S_ct_printer(const Params& params);

    void loadOther() override;
    bool onTouchBegan2(const Touch& touch) override;
    Answer staticJudgeNode(Movable& node) override;

    void print();

private:
    void loadOneFilm();
    void windowAction();
    /// Every picture comes once before any comes again.
    int getTag();

    std::vector<int> _tagList;
    Ref<Sprite> _window;
};

} // namespace kelvora::hospital
