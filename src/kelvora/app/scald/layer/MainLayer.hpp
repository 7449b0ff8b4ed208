#pragma once

#include "kelvora/com/BaseSecondLayer.hpp"

namespace kelvora::scald {

/// The scald treatment: the hand is cooled, then given ointment and bandages.
class MainLayer : public BaseSecondLayer {
public:
    static constexpr const char* kSceneName = "ScaldScene";
    using BaseSecondLayer::BaseSecondLayer;

    std::vector<Stage> getStageList() const override;
};

} // namespace kelvora::scald
