#pragma once

#include "kelvora/app/vision/node/Animal.hpp"
#include "kelvora/app/vision/node/EyeTest.hpp"

namespace kelvora::vision {

/// The picture with the animals. It judges the magnifier's probes.
class Frame : public Sprite {
public:
    explicit Frame(EyeTest& main);

    void onRender() override;

    void enterAct(Vec2 pos, Callback entered);
    /// One probe at a world point, while `nowDemand` is asked for.
    void findAnimalEvnet(int nowDemand, Vec2 pos);

private:
    Animal* candidateAt(Vec2 pos) const;
    Animal* animalOf(int index) const;
    void found(Animal& animal);

    EyeTest& _main;
    /// Those not found yet.
    std::vector<Ref<Animal>> _animals;
    /// Probes on the asked animal since the last one on another.
    int _correctNum = 0;
    /// Probes since the last find.
    int _guideNum = 0;
};

} // namespace kelvora::vision
