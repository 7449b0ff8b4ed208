/*
 * Declares a basket without a lid: it has no status to keep, so a drop is judged by the item and
 * its place alone, and the particles and feedback are its own.
 */
#pragma once

#include "host/props/S_baseDustbin.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The bathroom's open basket.
class S_toilet_dustbin1 : public S_baseDustbin {
public:
    static constexpr const char* TAG = "S_toilet_dustbin1";

    explicit S_toilet_dustbin1(const Params& params);

    void loadOther() override;
    Answer staticJudgeNode(Movable& node) override;
    Rect getInteractiveBox() const override { return tallerBox(1.3); }
    void createParticle() override;
    void feedback(Callback done = {}) override;
};

} // namespace kelvora::hospital
