/*
 * Prints one film at a time, on a tap or when the CT table calls `onTouchBegan2` through
 * `LifeTool::_ctPrinter()`. After a short squash, a film with the next tag slides out while the
 * window pops open and shuts. As long as a film is still a child of the printer, a further request
 * just hides the window.
 */
#include "kelvora/app/hospital/node/medical/S_ct_printer.hpp"

#include "host/items/medical/D_ct_film.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/2/static/ct_printer/";
constexpr Vec2 kFilmStart{110, 116};
constexpr Vec2 kWindowCorner{79.5, 183};

} // namespace

S_ct_printer::S_ct_printer(const Params& params) : StaticNode(params) {
    _categoryName = "s_ct_printer";
    _imgName = kFolder + "base.png";
}

void S_ct_printer::loadOther() {
    addPart(*this, kFolder + "1.png", {93.6, 190}, 10);
    addPart(*this, kFolder + "3.png", {107.3, 198}, 50);
    _window = addPart(*this, kFolder + "window.png", kWindowCorner, 20).scale(0);
    LifeTool::_ctPrinter() = *this;
}

Answer S_ct_printer::staticJudgeNode(Movable& node) {
    node.placeFloor();
    return Answer::Handled;
}

bool S_ct_printer::onTouchBegan2(const Touch&) {
    print();
    return true;
}

void S_ct_printer::print() {
    // Done before the test for a film, so a refused request also ends a running window animation.
    _window->stopAllActions();
    _window->scale(0);
    if (!childrenOf<D_ct_film>().empty()) return;

    soundEffect::playEffect("sfx26115031");
    line({squashStep(_size, {{1, 0.98}, {1, 1.01}}), A::fn([this] {
              loadOneFilm();
              windowAction();
          })});
}

void S_ct_printer::loadOneFilm() {
    auto& film = LifeTool::loadUI<D_ct_film>(
        {{"position", kFilmStart}, {"z", 1}, {"status", D_ct_film::Dim}, {"tag", getTag()}}, *this);
    // Locked while it slides and bounces, so it can't be picked up in motion. It is saved at rest,
    // at y 116 - 50 + 5 - 5 = 66, and then unlocked.
    film._ignoreTouch = film._ignoreDetect = true;
    film.line({A::moveBy(1, {0, -50}), A::moveBy(0.1, {0, 5}), A::moveBy(0.1, {0, -5}), A::fn([&film] {
                   LifeTool::saveData(film);
                   film._ignoreTouch = film._ignoreDetect = false;
               })});
}

void S_ct_printer::windowAction() {
    Sprite& window = *_window;
    // The window grows from its corner but shrinks towards its middle, so the anchor and position
    // that the last run changed are set back here.
    window.opacity(50).scale(0).p(kWindowCorner).anchor(0, 0);
    window.line({A::union_({A::easing(A::backOut, A::scaleTo(0.3, 1)), A::fadeIn(0.1)}), A::delay(0.5),
                 A::fn([&window] {
                     Tool::changeAnchorP(window, {0.5, 0.5});
                 }),
                 A::union_({A::easing(A::backIn, A::scaleTo(0.3, 0)), A::fadeOut(0.3)})});
}

int S_ct_printer::getTag() {
    // A used-up list is refilled with 1 to `kPictures` and shuffled. The same picture can come
    // twice in a row only across a refill.
    if (_tagList.empty()) {
        for (int tag = 1; tag <= D_ct_film::kPictures; ++tag) _tagList.push_back(tag);
        T::shuffle(_tagList);
    }
    const int tag = _tagList.front();
    _tagList.erase(_tagList.begin());
    return tag;
}

} // namespace kelvora::hospital
