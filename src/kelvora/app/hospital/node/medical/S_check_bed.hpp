#pragma once

#include "host/props/S_bed_lateral.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// An examination couch whose backrest moves in steps, from 1 to `limitStatus`. The params `sleepAngleTbl` and
/// `sleepMouthPosTbl` give, for each step, how the patient is turned and where a grown-up's feet are.
class S_check_bed : public S_bed_lateral {
public:
    static constexpr const char* TAG = "S_check_bed";

    explicit S_check_bed(const Params& params);

    void loadOther() override;
    /// The couch of tag 1, behind whose picture the backrest stands.
    void loadOther1();
    /// The couch of tag 2, whose backrest's picture is the whole couch.
    void loadOther2();
    Answer staticJudgeNode(Movable& node) override;
    Vec2 getRoleOffset(const Role&) const override { return {}; }

    void chairup();
    void chairdown();

    /// The backrest's step; the patient sleeps at step 1.
    int _boardStatus;

    /// What is added to a smaller patient's place, for each tag and category.
    struct RoleOffset {
        const char* category;
        Vec2 offset;
    };
    static constexpr std::array<std::array<RoleOffset, 2>, 2> roleOffsetTbl{{
        {{{"baby", {-60, 80}}, {"child", {-40, 40}}}},
        {{{"baby", {-65, 80}}, {"child", {-40, 40}}}},
    }};

protected:
    bool isInZone(const Drop& drop) const override;
    Vec2 rolePosition(const Role& role) const override;

private:
    void setBoardStatus(int step);
    std::string folder() const;

    int _limitStatus;
    std::vector<double> _sleepAngleTbl;
    std::vector<Vec2> _sleepMouthPosTbl;
    Ref<Sprite> _board;
};

} // namespace kelvora::hospital
