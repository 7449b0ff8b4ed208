#pragma once

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"

namespace kelvora::dentist {

using namespace duredirodoz;

/// A part of a tool that cycles through numbered frames while the tool works.
class Flipbook : public Chained<Flipbook, Sprite> {
public:
    Flipbook(const std::string& prefix, int count, double secondsPerFrame)
        : Chained(D::numbered(prefix, 1)), _frames(A::image(prefix, count, secondsPerFrame)) {}

    bool isPlaying() const { return static_cast<bool>(_cycle); }

    Flipbook& play() {
        _cycle.replace(cycle({_frames}));
        return *this;
    }
    Flipbook& stop() {
        _cycle.stop();
        return *this;
    }

private:
    Step _frames;
    Action _cycle;
};

} // namespace kelvora::dentist
