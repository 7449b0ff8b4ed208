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

    /// Cycles through the frames until the action is stopped; the owner keeps it.
    [[nodiscard]] Action play() { return cycle({_frames}); }

private:
    Step _frames;
};

} // namespace kelvora::dentist
