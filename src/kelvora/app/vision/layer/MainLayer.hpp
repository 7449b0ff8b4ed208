#pragma once

#include "kelvora/com/BaseSecondLayer.hpp"

namespace kelvora::vision {

/// The vision test: measure both eyes, find three animals, stamp the record.
class MainLayer : public BaseSecondLayer {
public:
    static constexpr const char* kSceneName = "VisionScene";

    using BaseSecondLayer::BaseSecondLayer;

    std::vector<Stage> getStageList() const override;
};

} // namespace kelvora::vision
