/*
 * Lists the stages in the order of play; each one ends by asking the layer for the next.
 */
#include "kelvora/app/vision/layer/MainLayer.hpp"

#include "kelvora/app/vision/node/EyeTest.hpp"
#include "kelvora/app/vision/node/Optometry.hpp"
#include "kelvora/app/vision/node/Stamp.hpp"

namespace kelvora::vision {

std::vector<MainLayer::Stage> MainLayer::getStageList() const {
    return {stage<Optometry>("optometry"), stage<EyeTest>("eyeTest"), stage<Stamp>("stamp")};
}

} // namespace kelvora::vision
