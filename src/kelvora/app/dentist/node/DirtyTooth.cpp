#include "kelvora/app/dentist/node/DirtyTooth.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "kelvora/app/dentist/layer/MainLayer.hpp"

namespace kelvora::dentist {
namespace {

constexpr Vec2 kToothCentres[] = {{66.98, 196.51},  {691.59, 181.92}, {680.23, 364.58}, {561.27, 343.52},
                                  {446.83, 343.25}, {313.02, 356.43}, {78.83, 351.73},  {189.6, 345.8},
                                  {88.69, 139.07},  {179.22, 106.4},  {306.97, 97.01},  {441.22, 106.8},
                                  {567.95, 109.75}, {647.72, 127.62}};

constexpr Vec2 kPolishPoints[] = {
    {346.94, 354.08}, {287.59, 341.15}, {195.6, 330.25},  {229.01, 333.92}, {224.61, 370.4},  {189.86, 371.59},
    {157.94, 348.73}, {199.02, 404.68}, {83.71, 346.91},  {677.86, 127.49}, {655.27, 113.87}, {628.48, 128.4},
    {605.11, 113.92}, {567.93, 110.28}, {565.67, 87.2},   {531.53, 91.17},  {498.74, 87.58},  {472.94, 80},
    {464.5, 103.34},  {433.71, 103.42}, {441.6, 73.82},   {402.21, 81.58},  {56.92, 151.78},  {359.11, 108.24},
    {175.39, 109.77}, {272.64, 106.75}, {329.14, 98.43},  {344.93, 78.11},  {308.39, 76},     {270.37, 76.43},
    {221, 83.98},     {180.92, 84.27},  {147.26, 106.91}, {133.53, 140.67}, {86.95, 125.59},  {409.46, 345.56},
    {409.61, 376.94}, {433.53, 395.42}, {451.85, 366.77}, {466.87, 392.08}, {495.29, 379.66}, {486.5, 337.15},
    {547.23, 335.06}, {576.26, 336.47}, {594.21, 361.55}, {664.66, 350.77}};
constexpr double kPolishReach = 30;
/// More than this share of the points makes the teeth clean.
constexpr double kCleanShare = 0.9;
/// Wide and faint: the stain pales with each pass.
constexpr Eraser kBrush{.spacing = 20, .scale = 3.5, .opacity = 30};

struct Stain {
    const char* picture;
    Vec2 position;
};
constexpr Stain kStains[] = {{"dentist/repair/mouth/dirty1.png", {370, 367}},
                             {"dentist/repair/mouth/dirty2.png", {381, 116}}};
constexpr double kHoleZ = 9999;

} // namespace

DirtyTooth::DirtyTooth(MainLayer& layer) : _layer(layer), _polishPoint(kPolishPoints, kPolishReach) {
    contentSize(kMouthSize).bindTouch();
}

void DirtyTooth::onRender() {
    _yellowTexture = make<Canvas>(contentSize()).to(*this, 10).p(centre());
    for (const Stain& stain : kStains) _yellowTexture->stamp(stain.picture, {.position = stain.position});

    _toothHole = D::img("dentist/repair/mouth/hole1.png").to(*this, kHoleZ).p(79, 204.8);
    D::img("dentist/repair/mouth/hole2.png").to(*_toothHole, kHoleZ).p(_toothHole->centre());
}

std::span<const Vec2> DirtyTooth::toothHelpTb() {
    return kToothCentres;
}

void DirtyTooth::materialPolish(Vec2 startPos, Vec2 endPos) {
    if (_isPolished) return;
    eraseStroke(*_yellowTexture, startPos, endPos, kBrush);
    _polishPoint.checkNear(toLocal(endPos));
    checkFinsih();
}

void DirtyTooth::checkFinsih() {
    if (_polishPoint.share() > kCleanShare) polishFinish();
}

void DirtyTooth::polishFinish() {
    if (std::exchange(_isPolished, true)) return;
    _yellowTexture->hide();
    emit("damoy", *this, centre(), 100);
    _layer->polishToothFinish();
}

void DirtyTooth::guide() {
    const Step blink = A::cycle({A::fadeTo(0.3, 0), A::fadeTo(0.3, 255)}, 3);
    for (const Stain& stain : kStains) {
        D::img(stain.picture).to(*this).p(stain.position).line({blink, A::delay(0.05), A::remove()});
    }
    _yellowTexture->line({A::hide(), A::delay(blink.duration()), A::show()});
}

} // namespace kelvora::dentist
