#pragma once

#include "kelvora/com/SceneParams.hpp"

#include <variant>

namespace kelvora {

struct AtmResult {
    int amount = 0;
};

/// What a mini-game leaves for the hospital: nothing, the cash withdrawn, or the medicines bagged.
using SecondLayerInfo = std::variant<std::monostate, AtmResult, MedicineList>;

/// What the demand manager needs of the prop through which a treatment is entered.
class SecondaryEntrance {
public:
    /// A patient has come for the treatment, or with `isInit` the floor has just been built and somebody waits.
    virtual void updateStatus(bool /*isInit*/) {}
    /// The treatment has been played to its end.
    virtual void finishFeedbackEvent(const SecondLayerInfo& /*info*/) {}

    std::string _secondName;

protected:
    ~SecondaryEntrance() = default;
};

} // namespace kelvora
