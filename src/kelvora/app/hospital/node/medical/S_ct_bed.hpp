#pragma once

#include "engine/scene/ProgressBar.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The CT table, which builds the scanner's ring around itself. A tap on either slides it in and out again, and a
/// patient who lies on it gets a film from the printer.
class S_ct_bed : public StaticNode {
public:
    static constexpr const char* TAG = "S_ct_bed";

    explicit S_ct_bed(const Params& params);

    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(const Touch& touch) override;
    Answer staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;

    bool _isWork = false;

private:
    /// The values of `_status`.
    enum Status { Free = 0, Occupied = 1 };

    void loadMachine();
    void loadlightBand();
    void lightBandOpen();
    void lightBandClose();

    Vec2 feetPoint() const;
    void bedPlaceRole(Role& role, bool noSnd);
    void updateSeatStatus();
    void printFilm();

    Ref<Role> _seat;
    Ref<Node> _hole_back;
    Ref<Node> _hole_front;
    std::array<Ref<Node>, 3> _light_band;
    Ref<ProgressBar> _progress;
};

} // namespace kelvora::hospital
