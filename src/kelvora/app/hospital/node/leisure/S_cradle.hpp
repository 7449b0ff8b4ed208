#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A cradle in which one baby falls asleep, and into which small things can be tucked. It rocks when it is tapped. The
/// keys on its side are its children in the layout.
class S_cradle : public StaticNode {
public:
    static constexpr const char* TAG = "S_cradle";

    explicit S_cradle(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    bool onTouchBegan2(const Touch& touch) override;
    void roleTouchBegan(Role& role) override;

private:
    void tuckIn(Role& baby);
    void rock();

    Ref<Sprite> _blanket;
};

} // namespace kelvora::hospital
