/*
 * Fills the phone's frame with one tile for each name in the demand book, and on request has the
 * tiles look again for waiting patients.
 */
#include "kelvora/app/hospital/node/phone/PhonePopup.hpp"

#include "kelvora/app/hospital/node/phone/UiItem.hpp"
#include "kelvora/com/DemandBook.hpp"

namespace kelvora::hospital {
namespace {

constexpr int kTilesPerRow = 4;
constexpr Vec2 kPitch{162, 166};

} // namespace

PhonePopup::PhonePopup(Callback quitCallback)
    : BasePopup("common/phone/popup/frame.png"), _quitCallback(std::move(quitCallback)) {}

void PhonePopup::onRender() {
    BasePopup::onRender();
    const auto& names = DemandBook::getAllLayerName();
    const int count = static_cast<int>(names.size());
    for (int index = 0; index < count; ++index) {
        const int row = index / kTilesPerRow;
        // A short last row is centred by its own count: with seven names the second row has three
        // tiles, at x offsets -162, 0 and 162 and y offset -83.
        const int inRow = std::min(kTilesPerRow, count - row * kTilesPerRow);
        const Vec2 offset{(index % kTilesPerRow - (inRow - 1) / 2.0) * kPitch.x, (0.5 - row) * kPitch.y};
        make<UiItem>(names[index], *this).to(*_frame).p(_frame->centre() + offset);
    }
}

void PhonePopup::updateDemander() {
    for (UiItem* tile : _frame->childrenOf<UiItem>()) tile->updateStatus();
}

} // namespace kelvora::hospital
