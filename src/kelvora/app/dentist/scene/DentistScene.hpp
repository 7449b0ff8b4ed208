#pragma once

#include "kelvora/com/SecondScene.hpp"

namespace kelvora::dentist {

/// The dentist's chair, close up.
class DentistScene : public SecondScene {
public:
    explicit DentistScene(const SecondSceneParams& params);

    void onRender() override;

    /// Quick mode: a treatment that starts past its first step first catches up with what that step finds done. The
    /// way in from the hospital always starts at the first step.
    const bool _isQuick;
};

} // namespace kelvora::dentist
