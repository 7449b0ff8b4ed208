#pragma once

#include "host/props/water/Basin.hpp"
#include "host/props/water/Floating.hpp"
#include "host/props/water/WaterSound.hpp"
#include "host/props/water/WaterStream.hpp"
#include "host/props/water/WaterWaves.hpp"
#include "kelvora/app/hospital/node/entrances/S_baseSecondaryEntrance.hpp"

namespace kelvora::hospital {

/// The basin in which burns are cooled. Its tap is a prop of its own; a touch anywhere else enters the treatment.
class S_entrance_scald : public S_baseSecondaryEntrance, public Basin {
public:
    static constexpr const char* TAG = "S_entrance_scald";

    explicit S_entrance_scald(const Params& params);

    void loadOther() override;
    Answer staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(DynamicNode& item) override;
    void onExitTransitionStart() override { _waterSound.silence(); }
    bool isWaterRunning() const override { return !_waters.empty() && _waters.front()->_openTag; }

    void waterFlowsOut() override;
    void stopWater() override;
    void loadWave() override;

private:
    WaterStream _water;
    /// Its one stream, `_water`.
    std::vector<const WaterStream*> _waters;
    WaterWaves _waves;
    Floating _floating;
    WaterSound _waterSound;
};

} // namespace kelvora::hospital
