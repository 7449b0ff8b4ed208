#pragma once

#include "engine/scene/Scene.hpp"
#include "kelvora/com/Curtain.hpp"

namespace kelvora {

/// Base of every button layer, the hospital's too: screen controls, with the curtain in front of them.
class CurtainLayer : public engine::Layer {
public:
    /// Where a scene puts its button layer: in front of the game and of its fades.
    static constexpr double kZ = 10'000'000;

    CurtainLayer(engine::Scene& scene, bool closed)
        : Layer(scene), _curtain(engine::make<Curtain>(closed).to(*this, kCurtainZ)) {}

    /// The callback runs once, when the curtain has come to rest.
    void openCurtain(engine::Callback opened = {}) { _curtain->open(std::move(opened)); }
    void closeCurtain(engine::Callback closed = {}) { _curtain->close(std::move(closed)); }
    bool isCurtainOpen() const { return _curtain->isOpen(); }
    void whenCurtainOpen(engine::Callback opened) { _curtain->whenOpen(std::move(opened)); }

protected:
    /// From the top left corner of the screen to the middle of the back control.
    static constexpr double kBackInset = 44;

private:
    static constexpr double kCurtainZ = 1'000'000;

    engine::Ref<Curtain> _curtain;
};

} // namespace kelvora
