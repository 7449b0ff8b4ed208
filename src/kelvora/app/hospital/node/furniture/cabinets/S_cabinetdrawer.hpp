#pragma once

#include "kelvora/app/hospital/node/furniture/cabinets/S_baseDrawer.hpp"

namespace kelvora::hospital {

/// A drawer that slides out from behind its cabinet's face. Its front is drawn a second time, on the cabinet and
/// before that face. All of its geometry is in the param `drawerInfo`.
class S_cabinetdrawer : public S_baseDrawer {
public:
    static constexpr const char* TAG = "S_cabinetdrawer";

    explicit S_cabinetdrawer(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    bool onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;

    /// A tap at this world point: on the front, it opens or shuts the drawer.
    void drawerEvent(Vec2 point);
    /// Hands the touch to the first item of the open drawer whose box holds it.
    bool judgeTouchChild(const Touch& touch);
    /// The drop test, or nothing while the drawer is shut.
    std::optional<Answer> judgeDetect(Movable& node);
    /// Mirrors the front, for a mirrored cabinet.
    void setFilpXStatus(bool flipped);

private:
    std::string picture(int layer) const;
    double insideTop() const { return _view->box().top(); }

    const std::string _imgPre;
    const Params _info;
    RectZone _zone{};
    Ref<Sprite> _view;
    Ref<Sprite> _top;
    Ref<DynamicNode> _moveNode;
};

} // namespace kelvora::hospital
