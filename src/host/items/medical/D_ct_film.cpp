/*
 * Keeps a film's picture in step with where it lies: being built, placed or lifted settles the
 * status, and the picture's name is put together from the tag and that status.
 */
#include "host/items/medical/D_ct_film.hpp"

namespace host {
namespace {

constexpr int kLightBoxOn = 1;

} // namespace

D_ct_film::D_ct_film(const Params& params) : DynamicNode(params) {
    _categoryName = "d_ct_film";
    // A tag of 0 becomes 1 and 9 becomes 7, which keeps the name within the numbered pictures.
    _tag = std::clamp(_tag, 1, kPictures);
    _status = Dim;
    _imgName = pictureOfStatus();
}

void D_ct_film::cheackCtImage() {
    const LifeNode* box = holder();
    shine(box && box->is("s_ct_view") && box->_status == kLightBoxOn);
}

void D_ct_film::shine(bool lit) {
    _status = lit ? Lit : Dim;
    display(pictureOfStatus());
}

std::string D_ct_film::pictureOfStatus() const {
    return "hospital/dynamic/ct_film/" + std::to_string(_tag) + "_" + std::to_string(_status) + ".png";
}

} // namespace host
