/*
 * Plays the dentist scene until it ends, with a seeded random hand. A turn either drags the X-ray
 * head over the holes or holds the current tool for up to eight swipes. Before each swipe
 * workLeft() names the areas still to be treated, read mainly from the pictures on screen; one is
 * drawn at random and the tool's working point is brought roughly there.
 */
#include "engine/base/Random.hpp"
#include "kelvora/app/dentist/layer/MainLayer.hpp"
#include "kelvora/app/dentist/node/BaseProp.hpp"
#include "kelvora/app/dentist/node/Mouth.hpp"
#include "players/MiniGame.hpp"

namespace {

using namespace kelvora::dentist;
using support::Session;

/// Plays as a small child does: it sees what is left to do and scribbles roughly over that, knowing none of the points
/// by which the work is judged.
class Child {
public:
    // The seed of the session feeds the random numbers, so a run can be repeated with the same
    // swipes.
    explicit Child(Session& game) : _game(game), _layer(game.await<MainLayer>()), _random(game.seed()) {}

    void takeTurn() {
        _layer->treatment() == Treatment::XRay ? steerXRay() : useTool();
        _game.wait(0.2);
    }

private:
    static constexpr int kSwipesPerHold = 8;
    /// How far off the aim may be.
    static constexpr double kWobble = 10;

    void steerXRay() {
        const Node* head = _game.findPicture("xray/xray.png");
        const Node* holes = _game.findPicture("mouth/hole1.png");
        // With the head out of sight the turn does nothing, and the next one looks again.
        if (!head || !V.box().contains(Session::centreOf(*head))) return;
        _game.drag(Session::centreOf(*head), Session::centreOf(*holes) + Vec2{0, _random.real(-40, 40)}, 1.5);
    }

    void useTool() {
        const Ref<BaseProp> tool = _game.find<BaseProp>();
        if (!players::isReady(_game, tool)) return;

        Vec2 finger = tool->point();
        _game.down(finger);
        _game.move(finger += {1, 1});
        // The tool may disappear or lock itself during a glide, so both are asked before every
        // swipe.
        for (int swipe = 0; swipe < kSwipesPerHold && tool && !tool->isLocked(); ++swipe) {
            const std::vector<Rect> left = workLeft();
            if (left.empty()) break;
            const Rect& area = left[_random.integer(0, static_cast<int>(left.size()) - 1)];
            // The finger moves by what the working point lacks. If that is at {200, 100} and the
            // aim at {250, 130}, the finger goes on by {50, 30}. Clamping then keeps it on the
            // screen, even if the tool falls short.
            finger += roughlyIn(area) - tool->workPoint();
            finger = {std::clamp(finger.x, 0.0, V.w), std::clamp(finger.y, 0.0, V.h)};
            _game.glide(finger, _random.real(0.3, 0.6));
        }
        _game.up();
    }

    Vec2 roughlyIn(const Rect& area) {
        return {_random.real(area.x - kWobble, area.right() + kWobble),
                _random.real(area.y - kWobble, area.top() + kWobble)};
    }

    std::vector<Rect> workLeft() const {
        switch (_layer->treatment()) {
        case Treatment::Drill: {
            // The second group of cavity pictures is worked on only when none of the first is
            // left.
            const auto first = boxesOf("cavity/b1/", 0.5);
            return first.empty() ? boxesOf("cavity/b2/", 0.5) : first;
        }
        case Treatment::Disinfect: return boxesOf("bacterium/", 0.3);
        case Treatment::Rinse: return boxesOf("fragment/", 1);
        case Treatment::Fill: return {boxesOf("fill/opam", 0.8).back()};
        case Treatment::Cure: {
            // Filling that still shows comes first, and the other pictures follow once it is gone.
            const auto wet = boxesOf("fill/opam", 0.3);
            return wet.empty() ? boxesOf("mani/ao", 0.3) : wet;
        }
        default: {
            std::vector<Rect> teeth;
            for (const Vec2 middle : _layer->mouth().tooth().toothHelpTb()) {
                // Half the size is taken off, so the box of 80 by 60 has the point in its middle.
                teeth.emplace_back(_layer->mouth().toWorld(middle) - Vec2{40, 30}, Size{80, 60});
            }
            return teeth;
        }
        }
    }

    /// The middle parts of the pictures whose paths contain `part`.
    std::vector<Rect> boxesOf(const std::string& part, double share) const {
        std::vector<Rect> boxes;
        // A picture 100 wide with a share of 0.3 leaves 30, and the wobble on both sides widens
        // the aim to 50.
        for (const Node* node : _game.findPictures(part)) boxes.push_back(node->worldBox().scaled(share, share));
        return boxes;
    }

    Session& _game;
    Ref<MainLayer> _layer;
    Random _random;
};

const players::Player kDentist{"dentist", [](Session& game) {
                                   Child child(game);
                                   players::playUntilOver(game, [&] { child.takeTurn(); });
                               }};

} // namespace
