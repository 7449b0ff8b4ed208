/*
 * Lists the treatment's two stages, cooling and then dressing, in the order in which they are
 * played.
 */
#include "kelvora/app/scald/layer/MainLayer.hpp"

#include "kelvora/app/scald/node/Chill.hpp"
#include "kelvora/app/scald/node/SpreadDrug.hpp"

namespace kelvora::scald {

std::vector<BaseSecondLayer::Stage> MainLayer::getStageList() const {
    return {stage<Chill>("chill"), stage<SpreadDrug>("spreadDrug")};
}

} // namespace kelvora::scald
