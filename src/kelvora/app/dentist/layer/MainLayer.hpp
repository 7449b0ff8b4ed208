#pragma once

#include "kelvora/com/BaseSecondLayer.hpp"

namespace engine {
class ParticleSystem;
}

namespace kelvora::dentist {

class BaseProp;
class GlassWindow;
class Mouth;
class Polisher;
class ToothCavity;
class WaterGun;
class XRay;

/// The room behind the patient: the backdrop, and the chair that the patient sits in.
class Backdrop : public Chained<Backdrop> {
public:
    Ref<Sprite> _chair;
};

/// The steps of the treatment, as `_stageIndex` counts them.
enum class Treatment { XRay = 1, Drill, Disinfect, Rinse, Fill, Cure, Polish };

/// Runs the dentist's treatment. Each tool reports its work here; when a step is done, its tool is sent away and the
/// next one begins. The tools' points are world points.
class MainLayer : public BaseSecondLayer {
public:
    static constexpr const char* kSceneName = "DentistScene";

    explicit MainLayer(SecondScene& scene);

    void onRender() override;
    void onStart() override { startGame(); }

    Treatment treatment() const { return static_cast<Treatment>(_stageIndex); }
    Mouth& mouth() const { return *_mouth; }
    Backdrop& getBackgroundLayer() const { return *_emptyBg; }
    /// Null once the magnifier has closed.
    ToothCavity* getToothCavity() const;

    /// Dims what lies under the magnifier.
    void createMask();
    /// Draws back from the patient and the chair, once.
    void smallView();

    void finishXRay();

    bool erasureCavity(Vec2 startPos, Vec2 endPos);
    void cleanCavityFinish();

    void killBacteria(Vec2 point);
    void killBacteriaFinish();

    void washFragment(Vec2 point);
    void stopWaterParticle();
    void waterCleanIsFinish();

    bool fillToothMaterial(Vec2 pos);
    void finishFillTooth();

    void stopAllDryActions();
    void fillToothMaterialFinish();

    void polishTooth(Vec2 startPos, Vec2 endPos);
    void checkPolishFinish();
    void polishToothFinish();

private:
    void loadBg();
    void loadMouth();
    void loadFilmExam();
    void loadGlassWindow();
    /// Makes a tool below the screen.
    template <class Prop>
    Prop& loadTool(double z);
    void loadDrillMachine();
    void loadDisinfectGun();
    void loadWaterGun();
    void loadFillGun();
    void loadLightGun();
    void loadPolisher();

    void startGame();
    /// Sets up what the steps before the first one played would have left.
    void catchUp();
    /// The callback that begins that step.
    Callback goOnTo(Treatment next);

    static void viewChange(Node& node, Vec2 offset, double scl = 1, Callback fn = {});
    /// The mouth moves and grows to the scale, and the chair with it.
    void viewMouth(Vec2 offset, double scl, Callback callBack);
    void viewEnlarge(Callback callBack = {});
    void viewLessen(Callback callBack = {});
    void removeMask();

    void cleanCavityStart();
    void scatterFragments();
    /// Ends the rinse step when no more than this many crumbs are left.
    void checkWashed(int leftAtMost);
    void finishWash();
    void fillToothStart();
    void toothHoleDisappear();
    void polisherToothStart();

    /// From the scene; only the first step started catches up.
    bool _isQuick;
    bool _isHoleDisappeared = false;
    bool _isPolished = false;

    Ref<Backdrop> _emptyBg;
    Ref<Mouth> _mouth;
    /// The patient's figure, and its scale as it was made.
    Ref<Sprite> _role;
    double _scale = 1;
    Ref<XRay> _xRay;
    Ref<GlassWindow> _glassWindow;
    Ref<Node> _mask;
    Ref<ParticleSystem> _waterParticle;

    Ref<BaseProp> _drillMachine;
    Ref<BaseProp> _disinfectGun;
    Ref<WaterGun> _waterGun;
    Ref<BaseProp> _fillGun;
    Ref<BaseProp> _lightGun;
    Ref<Polisher> _polisher;
};

} // namespace kelvora::dentist
