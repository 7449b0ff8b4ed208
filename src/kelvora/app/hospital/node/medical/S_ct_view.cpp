/*
 * Switches a light box between lit and dark and has the films in it check their image after each
 * switch. Films dropped on it are placed within the frame, while other things are sent to the
 * floor.
 */
#include "kelvora/app/hospital/node/medical/S_ct_view.hpp"

#include "host/items/medical/D_ct_film.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr RectZone kFrame{16, 222, 17, 30};

} // namespace

S_ct_view::S_ct_view(const Params& params) : StaticNode(params) {
    _categoryName = "s_ct_view";
    _imgName = pictureOfStatus();
}

bool S_ct_view::onTouchBegan2(const Touch&) {
    _status = _status == Lit ? Dark : Lit;
    display(pictureOfStatus());
    for (D_ct_film* film : childrenOf<D_ct_film>()) film->cheackCtImage();
    return true;
}

Answer S_ct_view::staticJudgeNode(Movable& node) {
    if (node.is("d_ct_film")) return Drop(*this, node, DropBox::Own).into(kFrame).place();
    node.placeFloor();
    return Answer::Handled;
}

std::string S_ct_view::pictureOfStatus() const {
    // Whatever isn't `Lit` shows the second picture, and the next tap then makes it `Lit`.
    return _status == Lit ? "hospital/2/static/ct/view_1.png" : "hospital/2/static/ct/view_2.png";
}

} // namespace kelvora::hospital
