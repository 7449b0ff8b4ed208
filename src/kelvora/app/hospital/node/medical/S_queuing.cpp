/*
 * Shows two breathing heads in a frame and swaps both on a tap, with two sounds taking turns.
 * loadOther() must create the heads before showNextPair(), which gives them their pictures.
 * _nowIcon carries the numbers of the last pair over to the next draw.
 */
#include "kelvora/app/hospital/node/medical/S_queuing.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/4/static/queuing/";
constexpr int kHeads = 16;
constexpr Vec2 kSlots[] = {{68.5, 16.7}, {164.3, 16.7}};
constexpr double kBreathSeconds = 0.5;
constexpr double kTapLockSeconds = 0.1;

} // namespace

S_queuing::S_queuing(const Params& params) : StaticNode(params) {
    _categoryName = "s_queuing";
    _imgName = kFolder + "1.png";
    _ignoreDetect = true;
}

void S_queuing::loadOther() {
    addPart(*this, kFolder + "2.png", centre());
    for (const Vec2 slot : kSlots) {
        Sprite& head = standPart(*this, {}, slot);
        head.cycle({A::scaleTo(kBreathSeconds, 0.95), A::scaleTo(kBreathSeconds, 1)});
        _icon.emplace_back(head);
    }
    addPart(*this, kFolder + "3.png", centre(), 1000);
    showNextPair();
}

bool S_queuing::onTouchBegan2(const Touch&) {
    if (std::exchange(_isTouch, true)) return true;
    plan([this] { _isTouch = false; }, kTapLockSeconds);
    // The first tap makes the count 1 and plays one sound; the second makes it 2, plays the other
    // and resets it to 0.
    if (++_touchCount == 1) {
        soundEffect::playEffect("sfx26115021");
    } else {
        soundEffect::playEffect("sfx26115022");
        _touchCount = 0;
    }
    showNextPair();
    return true;
}

void S_queuing::showNextPair() {
    for (const Ref<Sprite>& icon : _icon) {
        // The exceptions hold the old pair and what this round has drawn so far, so the two heads
        // differ from each other and from the last ones.
        _nowIcon.push_back(N::randomExcept(1, kHeads, _nowIcon));
        icon->display(kFolder + "profile/profile_" + std::to_string(_nowIcon.back()) + ".png");
    }
    // Keeps just the new pair: 3, 7 followed by 12, 5 becomes 12, 5. On the first call nothing
    // precedes the pair and nothing is erased.
    _nowIcon.erase(_nowIcon.begin(), _nowIcon.end() - std::ssize(_icon));
}

} // namespace kelvora::hospital
