/*
 * Places the animals and decides what each probe has hit. An animal within reach that is not the
 * one asked for shakes; the asked one must be hit several times before found() reports it to
 * EyeTest and drops it from the list. Two counters carry this from probe to probe: one for the
 * hits, one for the wait before a hint.
 */
#include "kelvora/app/vision/node/Frame.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/PT.hpp"
#include "duredirodoz/Sound.hpp"
#include "kelvora/com/play/Motions.hpp"

namespace kelvora::vision {
namespace {

constexpr Vec2 kPlaces[] = {
    {310, 370},     // butterfly
    {190, 480},     // spider: the top of its thread
    {320, 259.3},   // bee
    {420, 300.3},   // bird
    {470, 210},     // rabbit
    {305, 100},     // duck
    {240, 190},     // cat
    {365, 171.6},   // ladybird
    {149.1, 140},   // frog
    {104.8, 366.1}, // owl
};
constexpr int kSpider = 2;
constexpr double kReach = 50;
// At the magnifier's ten probes a second, this is half a second over the animal, and the hint
// below comes after five seconds.
constexpr int kProbesToFind = 5;
constexpr int kProbesToHint = 50;

} // namespace

Frame::Frame(EyeTest& main) : Sprite("vision/test/frame/1.png"), _main(main) {}

void Frame::onRender() {
    for (int index = 1; index <= std::ssize(kPlaces); ++index) {
        Vec2 place = kPlaces[index - 1];
        if (index == kSpider) {
            // The given place is the top of the thread, so the spider goes below it by the
            // thread's height and 12 more.
            place.y -= D::img("vision/test/frame/animal/2/2.png").to(*this, 1).anchor(0.5, 1).p(place).ch() + 12;
        }
        _animals.emplace_back(make<Animal>(index).to(*this, 2))->p(place);
    }
}

void Frame::enterAct(Vec2 pos, Callback entered) {
    soundEffect::playEffect("sfx29803025");
    line({motions::slideIn(pos), A::fn(std::move(entered))});
}

void Frame::findAnimalEvnet(int nowDemand, Vec2 pos) {
    Animal* candidate = candidateAt(pos);
    // Null for a moment after a find: the animal has left the list while the bubble still shows
    // its tick.
    Animal* asked = animalOf(nowDemand);
    ++_guideNum;
    if (candidate && candidate == asked) {
        // A probe that hits nothing neither adds to the count nor clears it; a hit on another
        // animal does clear it.
        if (++_correctNum >= kProbesToFind) found(*asked);
    } else if (candidate) {
        _correctNum = 0;
        candidate->shake();
    }
    // found() sets _guideNum back to 0, so `asked` is not used here once it has been told to
    // leave.
    if (asked && _guideNum >= kProbesToHint) asked->hint();
}

Animal* Frame::candidateAt(Vec2 pos) const {
    // Of two within reach it is the farther that counts, so a probe must be clear of the neighbours.
    Animal* farthest = nullptr;
    // Below any distance, so that an exact hit at 0 counts too.
    double itsDistance = -1;
    for (const auto& animal : _animals) {
        const double distance = PT::distance(animal->worldpoint(), pos);
        // With animals at 30 and 45 the one at 45 is taken, even if the nearer one is asked for.
        if (distance < kReach && distance > itsDistance) {
            farthest = animal.get();
            itsDistance = distance;
        }
    }
    return farthest;
}

Animal* Frame::animalOf(int index) const {
    const auto animal = std::ranges::find_if(_animals, [index](const auto& each) { return each->_index == index; });
    return animal == _animals.end() ? nullptr : animal->get();
}

void Frame::found(Animal& animal) {
    _main.correctEvent(animal._index, animal.worldpoint());
    animal.leave();
    // Comes after the last use of the animal. It can no longer be hit, but stays visible until its
    // cheer ends.
    std::erase(_animals, &animal);
    _correctNum = 0;
    _guideNum = 0;
}

} // namespace kelvora::vision
