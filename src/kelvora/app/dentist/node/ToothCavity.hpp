#pragma once

#include "kelvora/app/dentist/node/Colony.hpp"
#include "kelvora/app/dentist/node/Decay.hpp"
#include "kelvora/app/dentist/node/ToothMask.hpp"

namespace kelvora::dentist {

class MainLayer;

/// A crumb of a broken piece, which the rinse washes away.
class Fragment : public Chained<Fragment, Sprite> {
public:
    using Chained::Chained;

    /// Washed away, and no longer shown.
    bool _isHided = false;
};

/// The magnified view of the two bad teeth, and all that is done to them from the drilling to the curing. Teeth are
/// counted from 1, and the tools' points are world points.
class ToothCavity : public Sprite {
public:
    explicit ToothCavity(MainLayer& layer);

    void onRender() override;
    BeganSign onTouchBegan(const Touch&) override { return SIGN_TOUCH_BEGAN_SWALLOWS; }

    void showToothView(int index, Callback callBack = {});
    void showAllView(Callback callBack = {});
    /// Whether the point lies on either tooth.
    bool isOnTooth(Vec2 pos) const;

    // Drilling

    void loadCavity();
    /// The first tooth's decay blinks, with its outline.
    void holeGuide(Callback callBack);
    /// The outline alone.
    void holeLineGuide(Callback callBack = {});
    /// True when a piece took the hit.
    bool erasureCavity(Vec2 startPos, Vec2 endPos);

    // Crumbs

    /// Throws three from a point of the node's own space.
    void loadFragment(Vec2 pos);
    /// In the order in which they were thrown.
    const std::vector<Ref<Fragment>>& fragments() const { return _fragments; }
    /// Fades them all out and forgets them.
    void dropFragments();

    // Germs

    void loadBacteria();
    void checkBacterium(Vec2 pos);

    // Filling and drying

    void loadMaterial();
    void createMaterialTexture(int index) { tooth(index).createMaterialTexture(); }
    /// True when the point is over the filling that is being painted.
    bool fillMaterial(Vec2 pos);
    void checkFillIsFinsih();
    void toothFillOver(int index) { tooth(index).toothFillOver(); }
    /// True when the probe's box is on a filling.
    bool materialDry(const Node& probe);
    void stopAllDryActions();

private:
    static constexpr int kTeeth = 2;

    ToothMask& tooth(int index) const { return *_toothTb.at(index - 1); }
    void moveView(Vec2 position, double scale, Callback callBack);
    void finishErasure();
    void finishFill();
    void countDriedTooth();

    const Ref<MainLayer> _layer;
    std::vector<Ref<ToothMask>> _toothTb;

    /// Where the view stands in the magnifier to show each tooth, and how large.
    const std::array<Vec2, kTeeth> _toothPosTb{{{425, 230}, {75, 230}}};
    const double _enlargeSize = 0.8;
    /// Where it stands to show both, and how large.
    const Vec2 _showAllPos{250, 240};
    const double _lessenSize = 0.45;

    std::vector<Decay> _decay;
    /// The tooth being drilled; past the last one when both are clean.
    int _cavityIndex = 1;
    bool _drillFinish = false;
    std::vector<Ref<Fragment>> _fragments;

    std::optional<Colony> _colony;

    int _fillIndex = 1;
    bool _isFilled = false;
    int _dryFinishCount = 0;
};

} // namespace kelvora::dentist
