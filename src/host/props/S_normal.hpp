#pragma once

#include "host/props/StaticNode.hpp"

namespace host {

/// An invisible prop that another prop lays over itself as a cover or a tap area. Its size is the param
/// `contentSize`, or set later, and what it does is set on the instance; without that, touches and drops pass.
class S_normal : public StaticNode {
public:
    static constexpr const char* TAG = "S_normal";

    explicit S_normal(const Params& params);

    bool onTouchBegan2(const Touch& touch) override { return touchBegan && touchBegan(touch); }
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;
    Answer staticJudgeNode(Movable& node) override { return judge ? judge(node) : Answer::Refused; }

    /// Hands every touch to `prop`, keeping its `_isMove` up to date.
    void forwardTouchesTo(LifeNode& prop);

    std::function<bool(const Touch&)> touchBegan;
    std::function<void(const Touch&)> touchMoved;
    std::function<void(const Touch&)> touchEnded;
    std::function<Answer(Movable&)> judge;
};

/// The cover that shuts a thing off: it starts out taking no drops, and once made detectable it sends them to the
/// floor in front of itself.
class S_normal2 : public S_normal {
public:
    static constexpr const char* TAG = "S_normal2";

    explicit S_normal2(const Params& params);

    Answer staticJudgeNode(Movable& node) override { return judge ? judge(node) : placeFloor(node); }
};

} // namespace host
