#pragma once

#include "host/roles/Limb.hpp"
#include "kelvora/com/BaseSecondLayer.hpp"

namespace kelvora::fracture {

class Forearm;
class Hints;
class Popup;
class Scanner;

/// A broken arm is found with the scanner, and then set, splinted and bandaged in a close-up.
class MainLayer : public BaseSecondLayer {
public:
    static constexpr const char* kSceneName = "FractureScene";
    /// The values of `_stageIndex`.
    enum StageIndex { Scanning = 1, Treating = 2 };

    using BaseSecondLayer::BaseSecondLayer;

    void onRender() override;
    void onEnterTransitionFinish() override;
    void onStart() override { startGame(); }

    void startGame();
    /// The treatment is complete.
    void diseaseRecure();

    Role& role() const;
    Side badSide() const { return sideOf(_badBondDir); }
    /// The side of the arm that a `badBondDir` names.
    static Side sideOf(int badBondDir) { return badBondDir == 2 ? Side::Right : Side::Left; }
    Forearm& forearm() const;
    Hints& hints() const;

private:
    void randomRoleBadDir();
    void loadBg();
    void loadRole();
    void loadScanner();
    void loadPopup();

    /// 1 for the arm on the left of the screen, 2 for the other.
    int _badBondDir = 1;
    Ref<Role> _role;
    Ref<Forearm> _forearm;
    Ref<Hints> _hints;
    Ref<Scanner> _scanner;
    Ref<Popup> _popup;
};

} // namespace kelvora::fracture
