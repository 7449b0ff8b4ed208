#pragma once

#include "engine/scene/ProgressBar.hpp"
#include "kelvora/app/hospital/node/medical/TubeHolder.hpp"

namespace kelvora::hospital {

/// The test-tube machine. A tap switches its lid and, if anything is inside, shakes it into a new colour.
class S_suspension_machine : public TubeHolder {
public:
    static constexpr const char* TAG = "S_suspension_machine";

    explicit S_suspension_machine(const Params& params);

    void loadOther() override;
    void initData() override { showLid(); }
    bool onTouchBegan2(const Touch& touch) override;
    Answer staticJudgeNode(Movable& node) override;
    /// Opens a closed lid, or closes an open one.
    void changeStatus(std::optional<int> = {}) override;
    /// Marks the slot taken.
    void setSeatConfig(int index) { _seatConfig[index - 1] = 1; }

    bool _isOpen;
    /// 1 for each slot that is taken.
    std::vector<int> _seatConfig;

private:
    void showLid();
    void touchEvent();
    void openMachine();
    void finishRun();

    Ref<Sprite> _lid;
    Ref<ProgressBar> _progressBar;
    Action _squash;
    Action _run;
};

} // namespace kelvora::hospital
