#include "host/items/household/D_pet.hpp"

#include "duredirodoz/Tool.hpp"

namespace host {
namespace {

constexpr int kPets = 2;
constexpr double kJoySeconds = 1.2;

} // namespace

D_pet::D_pet(const Params& params) : DynamicNode(params) {
    _categoryName = "d_pet";
    _imgName = pictureOfTag("pet/calm", kPets);
    _ignoreDustbin = true;
}

void D_pet::onTapped() {
    display(pictureOfTag("pet/happy", kPets));
    // The timer runs on the effect, since picking the pet up again stops the pet's own actions.
    Node& hearts = Tool::createParticle("pet_hearts", *this).p(cw() / 2, ch());
    _joy.replace(hearts.plan([this] { display(_imgName); }, kJoySeconds));
}

} // namespace host
