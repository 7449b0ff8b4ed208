#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The pair of buttons on a ward bed: the left half raises the bed, the right half lowers it. Its `_status` is the
/// bed's position, which it saves.
class BedButton : public StaticNode {
public:
    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(const Touch& touch) override;

protected:
    struct Look {
        const char* category;
        const char* folder;
        double width;
        double rightHalfX;
    };

    BedButton(const Params& params, const Look& look);

private:
    enum Half { Raise = 1, Lower = 2 };

    Half getBtn(Vec2 world) const;
    void upEvent();
    void downEvent();
    void light(Half lit);

    Look _look;
    std::array<Ref<Sprite>, 2> _btnTab;
    bool _isTouch = false;
};

class S_hospitalbedBtn : public BedButton {
public:
    static constexpr const char* TAG = "S_hospitalbedBtn";

    explicit S_hospitalbedBtn(const Params& params)
        : BedButton(params, {"s_hospitalbedBtn", "hospital/4/static/hospital_bed/btn/", 100, 75}) {}
};

class S_hospitalChildbedBtn : public BedButton {
public:
    static constexpr const char* TAG = "S_hospitalChildbedBtn";

    explicit S_hospitalChildbedBtn(const Params& params)
        : BedButton(params, {"s_hospitalChildbedBtn", "hospital/4/static/hospital_bed/child_btn/", 80, 65}) {}
};

} // namespace kelvora::hospital
