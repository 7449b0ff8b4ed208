#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A sofa for a patient's companion, which a tap pulls out into a bed.
class S_escortBed : public StaticNode {
public:
    static constexpr const char* TAG = "S_escortBed";
    /// The values of `_status`.
    enum Status { FoldedOut = 1, FoldedIn = 2 };

    explicit S_escortBed(const Params& params);

    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(const Touch& touch) override;
    Answer staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;

    std::size_t detectHasRoleNum() const;
    std::size_t detectLifeNodeNum() const;

private:
    void fold(Status status);
    void putToSleep(Role& role);
    /// Pushes what lies beyond the folded-in end back onto it, as the sliding part carries it in.
    void keepItemsOnBed();
    double foldedInEnd() const;

    Ref<Sprite> _move;
};

} // namespace kelvora::hospital
