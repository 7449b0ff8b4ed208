#pragma once

#include "engine/scene/Sprite.hpp"
#include "engine/skeleton/SkeletonData.hpp"

namespace engine {

/// One joint of an armature, with the picture that hangs on it. `worldpoint` is where the joint stands.
class Bone : public Node {
public:
    explicit Bone(BoneData rest);

    const std::string& name() const { return _rest.name; }

    /// Makes the picture this bone's display number `index`, in place of any that was.
    void addDisplay(const std::string& picture, int index);
    /// Chooses the display that shows whenever the movement asks for no other; -1 is none.
    void changeDisplay(int index);
    /// Swaps the picture of that display.
    void change(const std::string& picture);
    /// The node of the picture, or null while none shows.
    Sprite* displayNode() const;
    /// Hides the picture for good, whatever the movements say. The bones below still show.
    void hideDisplay() { _display->hide(); }

    void pose(const Movement::BoneTracks& tracks, double time, bool smooth);

    /// For whoever moves the picture away from the joint by hand, to say so.
    bool isSetPosition = false;

private:
    void showDisplay(int index);

    BoneData _rest;
    Ref<Sprite> _display;
};

} // namespace engine
