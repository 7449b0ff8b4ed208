#include "kelvora/app/hospital/node/medical/S_large_screen.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"
#include "kelvora/app/hospital/node/medical/S_belt.hpp"
#include "kelvora/app/hospital/node/medical/S_wardBed.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/4/static/desk/view/";
constexpr std::array kRowY{105.0, 74.0, 40.0};
constexpr double kPollSeconds = 1;

} // namespace

S_large_screen::S_large_screen(const Params& params) : StaticNode(params) {
    _categoryName = "s_large_screen";
    _imgName = kFolder + "screen.png";
}

void S_large_screen::loadOther() {
    contentSize(_myInfo.params.size("contentSize", contentSize()));
    for (Column& column : _columns) {
        for (std::size_t row = 0; row < kRowY.size(); ++row)
            column.lamps[row] = addPart(*this, {}, {column.x, kRowY[row]});
        showLamps(column, false);
        column.call = addPart(*this, kFolder + "call.png", {column.x, kRowY.back()});
    }
}

void S_large_screen::initData() {
    cycle({A::delay(kPollSeconds), A::fn([this] {
               hasRoleChange();
               hasCallChanege();
           })});
}

void S_large_screen::hasRoleChange() {
    for (const Column& column : _columns) {
        const Ref<S_wardBed>& bed = mainLayer()._beds[column.bedName];
        showLamps(column, bed && bed->_role);
    }
}

void S_large_screen::hasCallChanege() {
    for (const Column& column : _columns) {
        const Ref<S_belt>& belt = mainLayer()._belts[column.beltName];
        column.call->visible(belt && belt->_btn_call->_status == S_callButton::Calling);
    }
}

void S_large_screen::showLamps(const Column& column, bool occupied) {
    int row = 0;
    for (const Ref<Sprite>& lamp : column.lamps) {
        lamp->display(kFolder + "0" + std::to_string(++row) + (occupied ? "has.png" : ".png"));
    }
}

} // namespace kelvora::hospital
