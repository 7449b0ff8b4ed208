#pragma once

#include "kelvora/app/fracture/node/Instrument.hpp"

namespace kelvora::fracture {

/// An instrument that has one place on the arm, and stays there: a piece of bone, or a splint.
class Fitting : public Instrument {
public:
    struct Fit {
        engine::Vec2 place;
        engine::Vec2 reach;
        const char* sound;
    };

    Fitting(std::string_view image, const Fit& fit, engine::Callback placed);

protected:
    engine::Vec2 goal() const override { return _fit.place; }
    /// Above all that lies on the arm already.
    void onPickUp() override { z(1); }
    void onArrive() override;

private:
    Fit _fit;
    engine::Callback _placed;
};

} // namespace kelvora::fracture
