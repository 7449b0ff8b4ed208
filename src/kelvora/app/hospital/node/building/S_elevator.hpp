#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The lift. A tap opens its doors and then its panel; what has been put in the cabin rides along, and stays in it
/// until it is taken out. The doors are of glass, so that nobody is ever out of sight.
class S_elevator : public StaticNode {
public:
    static constexpr const char* TAG = "S_elevator";

    explicit S_elevator(const Params& params);

    /// Draws a floor's lift, shut, as a mere picture.
    static void loadLikeness(int floor, Node& parent);

    void onRender() override;
    bool onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;
    Answer staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(DynamicNode&) override { letOut(); }
    void roleTouchBegan(Role&) override { letOut(); }

    /// Opens the doors, and then the panel.
    void call();
    /// Shuts the doors, and sends all that is in the cabin to that floor's lift.
    void roleChangeFloor(int floor);
    void arrive();
    /// The doors close by themselves after a while.
    void autoCloseAction();
    /// Points at the call button while somebody stands in the cabin.
    void openGuide();

    bool isOpen() const { return _isOpen; }

private:
    using Doors = std::array<Ref<Sprite>, 2>;

    static Doors loadFront(Sprite& cabin, int floor);
    void moveDoors(bool open);
    void openBriefly();
    void letOut();

    Doors _doors;
    bool _isOpen = false;
    Action _calling;
    Action _autoClose;
    Ref<Node> _guide;
};

} // namespace kelvora::hospital
