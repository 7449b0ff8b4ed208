/*
 * Keeps one tissue in the slot by checking at the start and again shortly after a tissue is
 * touched, and limits how many lie loose on the floor.
 */
#include "host/props/S_baseCarton.hpp"

#include "duredirodoz/ActionFn.hpp"
#include "duredirodoz/Sound.hpp"
#include "host/items/bath/D_paper.hpp"
#include "host/life/LifeTool.hpp"

namespace host {
namespace {

constexpr double kRefillSeconds = 0.3;

} // namespace

void S_baseCarton::paperGuide() {
    for (DynamicNode* paper : childrenOf<DynamicNode>()) actionFn::shakeAction(*paper);
}

void S_baseCarton::initData() {
    refill();
}

void S_baseCarton::nodeTouchBegan(DynamicNode&) {
    soundEffect::playEffect("sfx26108904");
    // The touched tissue may still be in the slot now. If it is there after the delay too,
    // `refill` adds none.
    plan([this] { refill(); }, kRefillSeconds);
}

void S_baseCarton::refill() {
    if (childrenOf<D_paper>().empty()) loadNewPaper();
}

void S_baseCarton::updatePaperNum() {
    std::vector<D_paper*> loose = LifeTool::rootNode().childrenOf<D_paper>();
    // Newest first, so the oldest are taken from the back: of ten loose tissues, the two with the
    // lowest order go.
    std::ranges::sort(loose, std::greater{}, [](const D_paper* paper) { return paper->_myInfo.order; });
    for (; loose.size() > kMostLoosePapers; loose.pop_back()) loose.back()->remove();
}

} // namespace host
