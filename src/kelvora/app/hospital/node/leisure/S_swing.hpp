#pragma once

#include "engine/audio/Sound.hpp"
#include "engine/scene/DrawNode.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A board on two ropes, seen from the front: it rises and shrinks as it swings away, and grows as it comes near.
/// One role rides it until it is picked up; empty, it sways when tapped.
class S_swing : public StaticNode {
public:
    static constexpr const char* TAG = "S_swing";

    explicit S_swing(const Params& params);

    void loadOther() override;
    void initData() override;
    void onExitTransitionStart() override { _workSnd = {}; }
    Rect getInteractiveBox() const override;
    Answer staticJudgeNode(Movable& node) override;
    bool onTouchBegan2(const Touch& touch) override;
    void roleTouchBegan(Role& role) override;

    /// A role rides, or the board has not come to rest yet.
    bool isWork() const { return _isWork; }
    Node& board() const { return *_board; }

    OwnedSound _workSnd;

private:
    enum class Swinger { Board = 1, Rider = 2 };

    void loadLine();
    void updateLine();
    void comeToRest();

    /// Sits the role down, and gives its position on the resting board.
    static Vec2 seat(Role& role);
    static void partNodeFall(Role& role);
    void workAction(Role& role, Vec2 rest);
    Action nodeAction(Node& node, Swinger tag, Vec2 rest, double size);
    void playRush();
    void stopWork();
    void touchAction();

    Ref<Sprite> _board;
    Ref<DrawNode> _drawNode;
    Action _updateAct;
    Action _boardAct;
    Action _riderAct;
    bool _isWork = false;
};

} // namespace kelvora::hospital
