/*
 * Lets plates and bowls hold a small heap of food and get dirty. A dropped food is judged and
 * placed here; once a food is touched, the dish is saved as dirty and its smears appear, until
 * washing clears the flag and fades them. The saved flag decides what is shown, and the smears
 * sprite must have been made by loadOther before anything else uses it.
 */
#include "host/items/food/Dish.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "host/items/food/Food.hpp"
#include "host/life/Drop.hpp"
#include "host/life/LifeTool.hpp"

namespace host {
namespace {

constexpr int kPlatePatterns = 7;
constexpr int kBowlPatterns = 5;
constexpr double kBowlWallDepth = 1000;

constexpr std::size_t kMostHelpings = 5;
/// A food that is let go this far under the dish was still meant for it.
constexpr double kLowestDrop = -18;
/// How far above the well a further helping may lie on the others.
constexpr double kHeapHeight = 10;
constexpr double kWashSeconds = 0.8;

} // namespace

void Dish::loadOther() {
    _smears = D::img(_form.smears).to(*this, _form.smearsDepth).p(centre());
    detectDirty();
}

void Dish::detectDirty() {
    // A wash may still be fading the smears. Without this stop, its last step would hide them on a
    // dish that has just become dirty again.
    _smears->stopAllActions();
    _smears->opacity(255).visible(isDirty());
}

Answer Dish::staticJudgeNode(Movable& node) {
    const std::vector<Food*> helpings = childrenOf<Food>();
    Drop drop(*this, node, DropBox::Own);
    if (!dynamic_cast<Food*>(&node) || helpings.size() >= kMostHelpings || !drop.isOver() || drop.y < kLowestDrop) {
        return Answer::Refused;
    }
    // Half the sideways room that the food has. On a dish 100 wide, a food 60 wide gets 20, so x
    // is kept between 30 and 70; a food wider than the dish gets 0 and is centred.
    const double play = std::max(cw() - drop.w, 0.0) / 2;
    // The first helping rests exactly at the well. Later ones may lie up to 10 higher, on a plate
    // from 8 to 18.
    drop.limit(cw() / 2 - play, cw() / 2 + play, _form.well, _form.well + (helpings.empty() ? 0 : kHeapHeight));
    return drop.place({.z = helpings.empty() ? 1 : helpings.back()->z()});
}

void Dish::nodeTouchBegan(DynamicNode&) {
    LifeTool::saveNodeInfo(*this, "dirty", true);
    detectDirty();
}

void Dish::ripening(bool cooked) {
    for (Food* food : childrenOf<Food>()) food->ripening(cooked);
}

void Dish::dirtyFadeOut() {
    if (!isDirty()) return;
    // The flag is cleared before the fade, so the dish counts as clean at once and a second wash
    // during the fade does nothing.
    LifeTool::saveNodeInfo(*this, "dirty", nullptr);
    _smears->line({A::fadeOut(kWashSeconds), A::fn([this] {
                       _smears->hide();
                       Tool::createParticle("dish_clean", *this).p(centre()).z(kBowlWallDepth + 2);
                   })});
}

D_plate::D_plate(const Params& params)
    : Dish(params, {.smears = "hospital/dynamic/plate/smears.png", .smearsDepth = 0, .well = 8, .grip = 12}) {
    _categoryName = "d_plate";
    _imgName = params.text("imgPath", D::numbered("hospital/dynamic/plate/", std::clamp(_tag, 1, kPlatePatterns)));
}

D_bowl::D_bowl(const Params& params)
    : Dish(params,
           {.smears = "hospital/dynamic/bowl/smears.png", .smearsDepth = kBowlWallDepth + 1, .well = 19, .grip = 26}) {
    _categoryName = "d_bowl";
    _imgName = "hospital/dynamic/bowl/inside.png";
}

// The front wall is a separate sprite at depth 1000, in front of the food, and the smears lie one
// step above it.
void D_bowl::onRender() {
    Dish::onRender();
    D::img(D::numbered("hospital/dynamic/bowl/", std::clamp(_tag, 1, kBowlPatterns)))
        .to(*this, kBowlWallDepth)
        .p(centre());
}

} // namespace host
