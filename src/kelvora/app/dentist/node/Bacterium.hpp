#pragma once

#include "duredirodoz/A.hpp"
#include "engine/scene/Sprite.hpp"

namespace kelvora::dentist {

using namespace duredirodoz;

/// One germ on the magnified teeth.
class Bacterium : public Chained<Bacterium, Sprite> {
public:
    static constexpr int kKinds = 4;

    /// How it moves about its place; each way ends where it began.
    enum class Wander { Loop, Up, Left, Right };

    Bacterium(int id, std::size_t posIndex, Wander wander);

    std::size_t posIndex() const { return _posIndex; }

    /// Crawls out of the cavity to where it stands now, from that far away.
    void emerge(Vec2 offset);
    /// Grows where it stands.
    void sprout();
    /// Plays its end, calls back and removes itself.
    void disappear(Callback gone);

private:
    void bacteriumAction();

    const std::string _folder;
    const std::size_t _posIndex;
    const Wander _wander;
    Action _breathAction;
    /// Crawling out, and then wandering about.
    Action _moveAction;
};

} // namespace kelvora::dentist
