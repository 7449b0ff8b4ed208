/*
 * Builds several bins from one class: the tag picks a picture folder and a look, and the look
 * decides on the front, the lid and whether a tap works it. The lid's state is read from the
 * parameters on creation and written back on leaving.
 */
#include "kelvora/app/hospital/node/furniture/dustbins/S_dustbin.hpp"

#include "engine/base/Log.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr int kLooks = 4;
constexpr int kPlainLook = 2;
constexpr double kFrontZ = 100;
constexpr double kShutLidZ = 101;

int folderOf(const Params& params) {
    const int tag = params.integer("tag", 1);
    if (tag >= 1 && tag <= kLooks) return tag;
    // Tag 7, for example, uses folder 2 and the default look. The warning is left out if the
    // parameters name a picture themselves.
    if (!params.has("imgName")) log::warning("no dustbin has the tag " + std::to_string(tag));
    return kPlainLook;
}

} // namespace

S_dustbin::Look S_dustbin::lookOf(int tag) {
    switch (tag) {
    case 1: return {.hasFront = true};
    case 3: return {.height = 140, .hasFront = true, .openLidZ = -2, .tapWorksLid = true};
    case 4: return {.height = 140, .openLidZ = -1, .hidesBody = true};
    default: return {};
    }
}

S_dustbin::S_dustbin(const Params& params) : S_dustbin(params, folderOf(params), lookOf(params.integer("tag", 1))) {}

S_dustbin::S_dustbin(const Params& params, int folder, const Look& look)
    : LiddedDustbin(params), _folder("hospital/static/dustbin/" + std::to_string(folder) + "/"), _look(look) {
    _imgName = params.text("imgName", _folder + "1.png");
    // A look without openLidZ has no lid, so the bin counts as open whatever was saved.
    _isOpen = !look.openLidZ || params.flag("isOpen", true);
}

Sprite& S_dustbin::addPicture(std::string_view name, double z) {
    return D::img(_folder + std::string(name)).to(*this, z).anchor(0.5, 0).p(cw() / 2, 0);
}

void S_dustbin::loadOther() {
    contentSize({cw(), _look.height});
    if (_look.hidesBody) opacity(0);
    if (_look.hasFront) addPicture("2.png", kFrontZ);
    if (!_look.openLidZ) return;
    _lid1 = addPicture("close.png", kShutLidZ).hide();
    _lid2 = addPicture("open.png", *_look.openLidZ);
}

void S_dustbin::initData() {
    // loadOther shows the open lid, so a bin saved shut has to be closed here, once both lid
    // pictures exist.
    if (!_isOpen) closeLid();
}

bool S_dustbin::onTouchBegan2(const Touch& touch) {
    if (!_look.tapWorksLid) return LiddedDustbin::onTouchBegan2(touch);
    // The tap is still taken, but the lid stays as it is.
    if (_dropping || _isTouch) return true;
    squash();
    _isOpen ? closeLid() : openLid();
    return true;
}

void S_dustbin::showLid(bool open) {
    if (!_lid1) return;
    _lid1->visible(!open);
    _lid2->visible(open);
}

void S_dustbin::onExitTransitionStart() {
    // The constructor reads this value when the bin is made again from these parameters.
    _myInfo.params.set("isOpen", _isOpen);
}

} // namespace kelvora::hospital
