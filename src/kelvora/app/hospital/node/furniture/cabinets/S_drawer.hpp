#pragma once

#include "kelvora/app/hospital/node/furniture/cabinets/S_baseDrawer.hpp"

namespace kelvora::hospital {

/// A drawer that jumps out in front of its chest. `_tag` chooses among the wide one (1) and the middle (2), left (3)
/// and right (4) of three small ones.
class S_drawer : public S_baseDrawer {
public:
    static constexpr const char* TAG = "S_drawer";

    explicit S_drawer(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    bool onTouchBegan2(const Touch& touch) override;

    /// Opens or shuts it; nothing while it slides.
    void drawerEvent();

private:
    /// Shut, the drawer is only its front, and the contents are out of sight inside the chest.
    void showOrientation();

    std::string _imgPath;
    Ref<Sprite> _top;
};

} // namespace kelvora::hospital
