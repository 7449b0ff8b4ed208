/*
 * Supplies the visit's single stage, the Atm node under "atm".
 */
#include "kelvora/app/atm/layer/MainLayer.hpp"

#include "kelvora/app/atm/node/Atm.hpp"

namespace kelvora::atm {

std::vector<MainLayer::Stage> MainLayer::getStageList() const {
    return {stage<Atm>("atm")};
}

} // namespace kelvora::atm
