/*
 * Shows for three beds whether someone is in them and whether their call button rings. It polls
 * the main layer's `_beds` and `_belts` once a second instead of being told, so beds and belts may
 * load after it or go away. `kColumns` ties the names of a bed and its belt to members of this
 * class, and the loops reach lamps, flags and call signs through those member pointers.
 */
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

// A further bed needs a row here, the three members that the row points to, and a larger array
// size. The last number is the column's x.
const std::array<S_large_screen::Column, 3> S_large_screen::kColumns{{
    {"bed1", &S_large_screen::bed1, &S_large_screen::bed1flag, "belt1", &S_large_screen::belt1Call, 43},
    {"bed2", &S_large_screen::bed2, &S_large_screen::bed2flag, "belt2", &S_large_screen::belt2Call, 90},
    {"bedVip", &S_large_screen::bedVip, &S_large_screen::bedVipflag, "beltvip", &S_large_screen::beltvipCall, 136},
}};

S_large_screen::S_large_screen(const Params& params) : StaticNode(params) {
    _categoryName = "s_large_screen";
    _imgName = kFolder + "screen.png";
}

void S_large_screen::loadOther() {
    contentSize(_myInfo.params.size("contentSize", contentSize()));
    for (const Column& column : kColumns) {
        Lamps& lamps = this->*column.lamps;
        for (std::size_t row = 0; row < kRowY.size(); ++row) lamps[row] = addPart(*this, {}, {column.x, kRowY[row]});
        // The lamps were added without a picture, so this has to follow the row loop; it gives
        // them their empty look and clears the flag.
        changeDef(column.bedName);
    }
    // Each over the lowest lamp of its bed
    for (const Column& column : kColumns) {
        this->*column.call = addPart(*this, kFolder + "call.png", {column.x, kRowY.back()});
    }
}

void S_large_screen::initData() {
    // The first poll comes after a full second; until then each bed shows as empty.
    cycle({A::delay(kPollSeconds), A::fn([this] {
               hasRoleChange();
               hasCallChanege();
           })});
}

void S_large_screen::hasRoleChange() {
    for (const Column& column : kColumns) {
        const Ref<S_wardBed>& bed = mainLayer()._beds[column.bedName];
        if (!bed || !bed->_role) {
            changeDef(column.bedName);
        } else if (!(this->*column.flag)) {
            // Reached only when the flag is still false, so the pictures of an occupied bed aren't
            // set again at each poll.
            changeGreen(column.bedName);
        }
    }
}

void S_large_screen::hasCallChanege() {
    for (const Column& column : kColumns) {
        const Ref<S_belt>& belt = mainLayer()._belts[column.beltName];
        // A belt that has gone calls no more.
        const int status = belt ? belt->_btn_call->_status : S_callButton::Quiet;
        // Any other status leaves the call sign as it is.
        if (status == S_callButton::Calling || status == S_callButton::Quiet) {
            (this->*column.call)->visible(status == S_callButton::Calling);
        }
    }
}

void S_large_screen::changeGreen(std::string_view name) {
    showLamps(columnOf(name), true);
}

void S_large_screen::changeDef(std::string_view name) {
    showLamps(columnOf(name), false);
}

const S_large_screen::Column& S_large_screen::columnOf(std::string_view name) const {
    // The name must be a `bedName` from `kColumns`, since the result of the search is dereferenced
    // without a test.
    return *std::ranges::find(kColumns, name, &Column::bedName);
}

void S_large_screen::showLamps(const Column& column, bool occupied) {
    this->*column.flag = occupied;
    int row = 0;
    for (const Ref<Sprite>& lamp : this->*column.lamps) {
        // The row goes up before it is used, so the first lamp shows `01has.png` when occupied and
        // `01.png` when empty.
        lamp->display(kFolder + "0" + std::to_string(++row) + (occupied ? "has.png" : ".png"));
    }
}

} // namespace kelvora::hospital
