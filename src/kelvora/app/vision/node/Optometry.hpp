#pragma once

#include "kelvora/com/StageNode.hpp"

namespace kelvora::vision {

class Focus;
class Rocker;

/// The first stage: a joystick steers the refractometer's focus ring onto one eye, then onto the other.
class Optometry : public StageNode {
public:
    using StageNode::StageNode;

    void onRender() override;
    /// Runs once for each eye.
    void gameStart() override;

    // From the joystick
    void moveFocus(Vec2 offset);
    void stopMoveFocus();

    // From the ring: it has locked on, and its tick has played
    void successEvent();
    void nextStep();

    Color getRoleSkinColor() const { return _main.getRoleSkinColor(); }

private:
    struct Reading {
        Ref<Sprite> image;
        /// The eye that it belongs to, 1 or 2.
        int _index;
    };

    void loadFace();
    /// Returns the column's header.
    Sprite& loadColumn(int eye);
    void showReadings(int eye);
    void moveToOtherEye();
    void numChangeRed();

    /// The eye being measured; 3 once both are done.
    int _step = 1;
    std::vector<Reading> _nums;
    Ref<Sprite> _computer;
    Ref<Node> _mclip;
    std::array<Ref<Sprite>, 2> _eyes;
    Ref<Sprite> _numR;
    Ref<Sprite> _numL;
    Ref<Rocker> _rocker;
    Ref<Focus> _focus;
};

} // namespace kelvora::vision
