/*
 * Keeps the germs coming and counts the kills. Each spray position goes to checkBacterium(), which
 * kills at most one germ and, for the first twelve kills, owes a replacement. addBacterium() pays
 * what is owed from the places that freePoints() finds, now or when a dying germ gives up its
 * place. The sixteenth kill reports the end once, through the callback.
 */
#include "kelvora/app/dentist/node/Colony.hpp"

#include "duredirodoz/PT.hpp"
#include "duredirodoz/T.hpp"

namespace kelvora::dentist {
namespace {

using enum Bacterium::Wander;

constexpr std::pair<Vec2, Bacterium::Wander> kSpawnPoints[] = {
    {{341.99, 542.47}, Loop}, {{733.28, 673.42}, Loop},  {{643.59, 561.67}, Loop}, {{625.85, 646.45}, Loop},
    {{324.51, 649.6}, Right}, {{434.39, 560.14}, Right}, {{270.94, 511.08}, Up},   {{243.74, 594.06}, Left},
    {{811, 585.39}, Right},   {{757.07, 479.43}, Right},
};

struct FirstGerm {
    std::size_t posIndex;
    Vec2 comesFrom;
};
constexpr FirstGerm kFirstGerms[] = {{0, {0, -100}}, {2, {0, -100}}, {3, {0, -100}}, {4, {-200, 0}}};

constexpr double kKillReach = 30;
// With the four first germs, twelve replacements make the sixteen kills that win.
constexpr int kReplacements = 12;
constexpr int kKillsToWin = 16;
/// After more kills than this inside the teeth, or outside, no new germ comes there.
constexpr int kKillsPerSide = 8;

} // namespace

Colony::Colony(Node& teeth, Callback wipedOut) : _teeth(teeth), _wipedOut(std::move(wipedOut)) {
    static_assert(std::size(kSpawnPoints) == kSpawnPointCount);
    for (std::size_t index = 0; index < kSpawnPointCount; ++index) {
        _bacteriumPos[index] = {.position = kSpawnPoints[index].first, .wander = kSpawnPoints[index].second};
    }
    for (const FirstGerm& germ : kFirstGerms) createBacterium(germ.posIndex).emerge(germ.comesFrom);
}

void Colony::checkBacterium(Vec2 pos) {
    if (_hasKilledBacterium) return;
    // The germs stand in the space of the teeth, so the distance must be measured there.
    const Vec2 spray = _teeth->toLocal(pos);
    const auto hit = std::ranges::find_if(
        _bacteria, [&](const Ref<Bacterium>& germ) { return PT::distance(germ->point(), spray) < kKillReach; });
    if (hit == _bacteria.end()) return;

    const std::size_t posIndex = (*hit)->posIndex();
    ++_disapperCount;
    // The side is counted before any replacement is chosen, so this kill already weighs in
    // freePoints().
    ++(_bacteriumPos[posIndex].isInside() ? _inCount : _outCount);
    (*hit)->disappear([this, posIndex] {
        // The place is free only once the germ has played its end. A replacement that found no
        // room at the kill gets another try here.
        _bacteriumPos[posIndex]._hasBacterium = false;
        addBacterium();
    });
    // The iterator must be used up before addBacterium(), which may grow the vector and make it
    // invalid.
    _bacteria.erase(hit);

    // Kills 1 to 12 each owe one germ, 13 to 15 only thin out the rest, and 16 ends the step.
    if (_disapperCount <= kReplacements) {
        ++_replacementsDue;
        addBacterium();
    } else if (_disapperCount == kKillsToWin) {
        killBacteriaFinish();
    }
}

void Colony::killBacteriaFinish() {
    _hasKilledBacterium = true;
    _wipedOut();
}

Bacterium& Colony::createBacterium(std::size_t posIndex) {
    SpawnPoint& spawn = _bacteriumPos[posIndex];
    const int kind = RD::number(1, Bacterium::kKinds);
    spawn._hasBacterium = true;
    return *_bacteria.emplace_back(make<Bacterium>(kind, posIndex, spawn.wander).to(*_teeth).p(spawn.position));
}

void Colony::addBacterium() {
    for (; _replacementsDue > 0; --_replacementsDue) {
        const auto points = freePoints();
        // What is still owed stays in the counter for the next call.
        if (points.empty()) return;
        createBacterium(T::random(points)).sprout();
    }
}

std::vector<std::size_t> Colony::freePoints() const {
    std::vector<std::size_t> points;
    for (std::size_t index = 0; index < kSpawnPointCount; ++index) {
        const SpawnPoint& spawn = _bacteriumPos[index];
        const int kills = spawn.isInside() ? _inCount : _outCount;
        // The ninth kill on a side closes it. Both sides would need eighteen kills to close, so
        // one stays open through all sixteen.
        if (!spawn._hasBacterium && kills <= kKillsPerSide) points.push_back(index);
    }
    return points;
}

} // namespace kelvora::dentist
