#pragma once

#include "kelvora/app/dentist/node/Bacterium.hpp"

namespace kelvora::dentist {

/// The germs of the disinfect step: four at a time, each kill bringing a new one, sixteen in all.
class Colony {
public:
    /// The first four crawl out onto `teeth`, which must own the colony.
    Colony(Node& teeth, Callback wipedOut);
    Colony(const Colony&) = delete;
    Colony& operator=(const Colony&) = delete;

    /// Kills the oldest germ near the world point, if there is one.
    void checkBacterium(Vec2 pos);

private:
    static constexpr std::size_t kSpawnPointCount = 10;

    Bacterium& createBacterium(std::size_t posIndex);
    /// Places the replacements that are due, as far as there is room for them.
    void addBacterium();
    std::vector<std::size_t> freePoints() const;

    const Ref<Node> _teeth;
    const Callback _wipedOut;
    /// The live ones, oldest first.
    std::vector<Ref<Bacterium>> _bacteria;
    /// For each spawn point; a dying germ still holds its own.
    std::array<bool, kSpawnPointCount> _hasBacterium{};
    int _disapperCount = 0;
    int _inCount = 0;
    int _outCount = 0;
    int _replacementsDue = 0;
};

} // namespace kelvora::dentist
