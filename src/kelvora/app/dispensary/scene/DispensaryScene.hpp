#pragma once

#include "kelvora/com/SecondScene.hpp"

namespace kelvora::dispensary {

/// The pharmacy counter. Stage 1 reads the patient's card; stage 3, after the shelf scene, bags the medicines.
class DispensaryScene : public SecondScene {
public:
    explicit DispensaryScene(const SecondSceneParams& params);

    void onRender() override;

    MedicineList _medicineList;
};

} // namespace kelvora::dispensary
