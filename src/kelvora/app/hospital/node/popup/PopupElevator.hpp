#pragma once

#include "host/popup/BasePopup.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

#include <map>

namespace kelvora::hospital {

/// The lift's panel: one row for each floor. A tap on a row rides there.
class PopupElevator : public BasePopup {
public:
    PopupElevator() : BasePopup("common/elevator/frame.png") {}

    void onRender() override;

    /// The picture of a floor's digit.
    static std::string digitOf(int floor);
    /// The row that a tap chooses the floor by.
    const Sprite& rowOf(int floor) const { return *_items.at(floor); }

protected:
    void playPopupSnd(bool isEnd) override;
    void afterQuit() override;

private:
    void loadRow(int floor, double y);
    void highlight(int floor);
    void choose(int floor);

    std::map<int, Ref<Sprite>> _items;
    /// The scale of the rows, which every row scale multiplies.
    const double _btnSize = 1;
    bool _isChosen = false;
};

} // namespace kelvora::hospital
