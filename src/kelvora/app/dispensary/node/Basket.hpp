#pragma once

#include "kelvora/app/dispensary/layer/MainLayer.hpp"
#include "kelvora/app/dispensarymedicine/node/OpenBasket.hpp"

namespace kelvora::dispensary {

class Medicine;

/// The basket that comes up at the counter with the medicines from the shelf.
class Basket : public dispensarymedicine::OpenBasket {
public:
    static constexpr double kHiddenY = -100;

    explicit Basket(MainLayer& layer);

    void enter(Callback entered);
    void exit();

    /// Lets one of the medicines that have not been thrown pulse, instead of the one before.
    void guide();
    void stopGuide();

    /// The medicines that have not been thrown into the bag.
    std::vector<Ref<Medicine>> _medicineT;

private:
    void medicineJump();

    Ref<Medicine> _guideMedicine;
};

} // namespace kelvora::dispensary
