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

    struct SpawnPoint {
        Vec2 position;
        Bacterium::Wander wander;
        /// A dying germ still holds its own.
        bool _hasBacterium = false;

        /// Those inside the teeth hardly move.
        bool isInside() const { return wander == Bacterium::Wander::Loop; }
    };

    Bacterium& createBacterium(std::size_t posIndex);
    /// Places the replacements that are due, as far as there is room for them.
    void addBacterium();
    void killBacteriaFinish();
    std::vector<std::size_t> freePoints() const;

    const Ref<Node> _teeth;
    const Callback _wipedOut;
    std::array<SpawnPoint, kSpawnPointCount> _bacteriumPos;
    /// The live ones, oldest first.
    std::vector<Ref<Bacterium>> _bacteria;
    int _disapperCount = 0;
    int _inCount = 0;
    int _outCount = 0;
    int _replacementsDue = 0;
    /// All sixteen are dead, and the spray kills nothing more.
    bool _hasKilledBacterium = false;
};

} // namespace kelvora::dentist
