/*
 * Switches a looping swell, three note emitters and the fade of the main layer's music together.
 * Loading calls openSound(), which creates the emitters that stopSound() relies on; after that, a
 * tap goes to the opposite of the current `_status`.
 */
#include "kelvora/app/hospital/node/leisure/S_sound.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/leisure/Motions.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kFadeSeconds = 0.5;
constexpr double kPulseSwell = 1.03;
constexpr double kPulseBeat = 0.2;
constexpr Vec2 kNoteSource{49.3, 40};
constexpr double kNoteZ = 50;

} // namespace

S_sound::S_sound(const Params& params) : StaticNode(params) {
    _categoryName = "s_sound";
    _imgName = params.text("imgName", "hospital/4/static/sound.png");
    _ignoreDetect = true;
    _status = params.integer("status", On);
}

bool S_sound::onTouchBegan2(const Touch&) {
    playClickSound(ClickSound::PickedUp);
    _status == Off ? openSound() : stopSound();
    return true;
}

void S_sound::playClickSound(ClickSound id) {
    if (id == ClickSound::PickedUp) soundEffect::playEffect("sfx26101003");
    if (id == ClickSound::Landed) soundEffect::playEffect("sfx26102042");
}

void S_sound::openSound() {
    changeStatus(On);
    controlVoice(true);
    _soundAct.replace(cycle({thump(_size, kPulseSwell, kPulseBeat)}));
    loadParticle();
}

void S_sound::stopSound() {
    changeStatus(Off);
    controlVoice(false);
    _soundAct.stop();
    // The swell can be cut off anywhere up to 1.03 times `_size`, so the scale is put back here.
    scale(_size);
    for (const auto& notes : _particles) notes->stopSystem();
}

void S_sound::controlVoice(bool on) {
    // The target is 1 only if the caller asks for it, `_status` is On and `_isSing` is clear. As
    // `_status` is read here, callers change it first.
    sound::voiceFadeTo(mainLayer()._bgm, on && _status == On && !_isSing ? 1 : 0, kFadeSeconds);
}

void S_sound::loadParticle() {
    for (std::size_t slot = 0; slot < _particles.size(); ++slot) {
        Ref<ParticleSystem>& notes = _particles[slot];
        if (notes) {
            // Later openings restart the emitters that exist instead of stacking new ones.
            notes->resetSystem();
            continue;
        }
        notes = Tool::createParticle("yueqilz", *this).p(kNoteSource).z(kNoteZ);
        // Slot 0 keeps the effect's own texture; slots 1 and 2 take 2.png and 3.png.
        if (slot > 0) notes->setTexture("particles/note/" + std::to_string(slot + 1) + ".png");
    }
}

} // namespace kelvora::hospital
