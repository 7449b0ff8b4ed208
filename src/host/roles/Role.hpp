#pragma once

#include "host/life/Movable.hpp"
#include "host/roles/RoleFigure.hpp"

namespace host {

class D_clothes;

/// A character in the world, or in a mini-game: a figure that can be carried, seated, laid down, dressed and given
/// things to hold. Its box is that of the standing figure, anchored between the feet.
class Role : public Movable {
public:
    static constexpr NodeKind KIND = NodeKind::RoleNode;
    /// The values of `_status`.
    enum Status { Standing = 1, Sitting = 2, Lying = 3, LyingFlat = 4 };

    /// The param `name` chooses the character.
    explicit Role(const Params& params);

    void onRender() override;
    void initData() override;
    void childLoaded(LifeNode& child) override;
    /// Clothes are put on, and a small item goes into a free hand.
    Answer staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(DynamicNode& item) override;

    RoleFigure& figure() const { return *_figure; }
    bool isBaby() const { return _roleType == RoleCategory::Baby; }

    // Poses

    /// Sits down; returns how far below the seat its position belongs.
    double sitAction();
    /// Stretches out for a bed, which then turns it as it needs.
    void lieAction();
    /// Lies flat, with its head to the left of its position.
    void lieLeftAction(bool noSnd = false);
    /// Stands again, awake. An angle that a bed has given it stays: a raised backrest wakes a patient who leans on.
    void recovery();
    /// Falls to a point for that long, and lands. The count of 20-unit stretches in its fall is the figure's to use;
    /// ours flails the same however far it falls.
    void downAction(Vec2 point, double seconds, int count);

    // Faces

    void play_sleep();
    void play_happy();
    void play_amazed();
    /// "sad", "laugh", "proud", "happy" or "amazed". The face stays until the next; with `save` also over a restart.
    void playEmojiAction(std::string_view name, bool save = false);

    // What it wears and carries

    /// Null while it wears only its underwear.
    D_clothes* getClothesNode() const;
    /// Puts the clothes on. Those that it wore stay a hidden child until the caller has put them somewhere.
    void setClothesNode(D_clothes& clothes);
    /// Its clothes fall to the floor.
    void fallBodyNode();
    void loadChangeParticle();
    /// Sets the hair, and the hat over it, to suit what it wears now.
    void roleInitHair();

    /// What it holds falls to the floor.
    void roleNodeFall();
    /// Notes a node that someone has fastened to it, such as a mask.
    void insertTakeNode(Node& node);
    void removeTakeNode(const Node& node);

    void setIgnoreDetect(bool ignore = false) { Tool::cascadeSetIgnoreDetect(*this, ignore); }

    // Its body

    RoleHead& head() const { return _figure->head(); }
    Limb& leg(Side side) const { return _figure->leg(side); }
    /// The arm, which turns about the shoulder.
    Node& getLeftHand() const { return _figure->arm(Side::Left); }
    /// In the role's own space.
    Vec2 mouthPoint() const { return _figure->point() + _figure->mouthPoint(); }

    const std::string _name;
    const RoleCategory _roleType;
    /// The face that it keeps; empty for the calm one.
    std::string _emojiName;
    /// The parts of the body that things are fastened to, the head first.
    std::vector<Ref<Node>> _partNode;
    /// The limbs, each turning its own way: the arms, then the legs.
    std::vector<Ref<Limb>> _parts;
    /// The parts of the face: eyes, brows, nose and mouth.
    std::vector<Ref<Node>> _features;
    const Vec2 _oxygen_mask_offset = RoleHead::kOxygenMaskOffset;
    std::vector<Ref<Node>> _takeNodeTab;
    /// The record of the examination bed on which it lies; empty elsewhere.
    RecordId _bsuperId;
    /// While set, its faces leave its arms down: it sits where there is no room to raise them.
    bool _notRaiseHand = false;

protected:
    void onLifted() override;
    void onFalling() override;
    void onLanded() override;
    void onPlaced() override;

private:
    void takePose(Status status);
    void showBriefly(Face face);
    Face restingFace() const;

    DynamicNode* heldIn(Side side) const;
    void hold(DynamicNode& item, Side side);
    void wear(D_clothes& clothes);
    /// The hat that it wore before falls to the floor.
    void putOnHat(DynamicNode& hat);
    Answer changeInto(D_clothes& clothes);

    Ref<RoleFigure> _figure;
    Ref<D_clothes> _clothes;
    Action _briefFace;

    friend struct EmojiActTool;
};

struct EmojiActTool {
    /// Returns the role to its idle face.
    static void recoveryAct(Role& role);
};

} // namespace host
