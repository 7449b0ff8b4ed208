/*
 * Declares the layer of damage over the mouth, together with the points that measure the
 * polishing. The size, the polish points and the tooth centres share one space, that of the node,
 * while strokes arrive in world points. The node must be rendered before it is polished, guided or
 * rid of its holes, because onRender() makes the pictures that those calls use.
 */
#pragma once

#include "engine/scene/Sprite.hpp"
#include "kelvora/app/dentist/node/CheckPoint.hpp"
#include "kelvora/app/dentist/node/Effects.hpp"

namespace kelvora::dentist {

class MainLayer;

// The node and its stain canvas both take this size, so positions on one hold for the other.
inline constexpr Size kMouthSize{755, 451};

/// The points at which the teeth are polished, in their own space.
inline constexpr Vec2 kPolishPoints[] = {
    {346.94, 354.08}, {287.59, 341.15}, {195.6, 330.25},  {229.01, 333.92}, {224.61, 370.4},  {189.86, 371.59},
    {157.94, 348.73}, {199.02, 404.68}, {83.71, 346.91},  {677.86, 127.49}, {655.27, 113.87}, {628.48, 128.4},
    {605.11, 113.92}, {567.93, 110.28}, {565.67, 87.2},   {531.53, 91.17},  {498.74, 87.58},  {472.94, 80},
    {464.5, 103.34},  {433.71, 103.42}, {441.6, 73.82},   {402.21, 81.58},  {56.92, 151.78},  {359.11, 108.24},
    {175.39, 109.77}, {272.64, 106.75}, {329.14, 98.43},  {344.93, 78.11},  {308.39, 76},     {270.37, 76.43},
    {221, 83.98},     {180.92, 84.27},  {147.26, 106.91}, {133.53, 140.67}, {86.95, 125.59},  {409.46, 345.56},
    {409.61, 376.94}, {433.53, 395.42}, {451.85, 366.77}, {466.87, 392.08}, {495.29, 379.66}, {486.5, 337.15},
    {547.23, 335.06}, {576.26, 336.47}, {594.21, 361.55}, {664.66, 350.77}};

/// What is wrong with the teeth, laid over the mouth: the holes, and the stain that the polisher rubs off.
class DirtyTooth : public Chained<DirtyTooth, Sprite> {
public:
    // Sets the size and binds touch; the pictures wait for onRender().
    explicit DirtyTooth(MainLayer& layer);

    void onRender() override;
    BeganSign onTouchBegan(const Touch&) override { return SIGN_TOUCH_BEGAN_SWALLOWS; }

    /// The middle of each tooth, in the node's space.
    std::span<const Vec2> toothHelpTb() const { return _toothHelpTb; }

    /// One stroke, between two world points.
    void materialPolish(Vec2 startPos, Vec2 endPos);
    // Ends the polishing once more than nine tenths of the points are marked; until then it
    // changes nothing.
    void checkFinsih();
    // Takes effect on the first call only.
    void polishFinish();
    /// The stain blinks.
    void guide();
    void removeToothHole() { _toothHole.remove(); }

private:
    const Ref<MainLayer> _layer;
    // toothHelpTb() hands out a view of this array, so the view must not outlive the node.
    const std::array<Vec2, 14> _toothHelpTb{{{66.98, 196.51},
                                             {691.59, 181.92},
                                             {680.23, 364.58},
                                             {561.27, 343.52},
                                             {446.83, 343.25},
                                             {313.02, 356.43},
                                             {78.83, 351.73},
                                             {189.6, 345.8},
                                             {88.69, 139.07},
                                             {179.22, 106.4},
                                             {306.97, 97.01},
                                             {441.22, 106.8},
                                             {567.95, 109.75},
                                             {647.72, 127.62}}};
    // The stain, rubbed thinner by each stroke and hidden, not removed, when the teeth are clean.
    Ref<Canvas> _yellowTexture;
    Ref<Sprite> _toothHole;
    // Marks are set and never cleared, so the count cannot fall and strokes over the same place
    // add nothing.
    std::vector<CheckPoint> _polishPoint = uncheckedPoints(kPolishPoints);
    // Set once by polishFinish() and never cleared; from then on strokes are ignored.
    bool _isPolished = false;
};

} // namespace kelvora::dentist
