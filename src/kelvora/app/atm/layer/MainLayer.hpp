#pragma once

#include "kelvora/com/BaseSecondLayer.hpp"

namespace kelvora::atm {

/// The visit to the cash machine: card in, money out or in, card and receipt back.
class MainLayer : public BaseSecondLayer {
public:
    static constexpr const char* kSceneName = "AtmScene";

    using BaseSecondLayer::BaseSecondLayer;

    std::vector<Stage> getStageList() const override;
};

} // namespace kelvora::atm
