/*
 * Checks the node tree: the order of the life-cycle hooks, removal, sorting by depth, boxes and
 * changes of parent. Nodes are put into the stage's scene and director.step() lets their hooks and
 * actions run. Ref handles show whether a node still exists, and expected boxes are worked out
 * from anchor, scale and rotation.
 */
#include "engine/Stage.hpp"
#include "engine/action/Steps.hpp"

namespace engine {
namespace {

using NodeTest = Stage;
using steps::fn;

// Writes its name and each hook it receives into a log shared by several nodes, so that the order
// across nodes can be compared as one string. It holds the log by reference, so the log must
// outlive the node.
class Witness : public Node {
public:
    Witness(std::string name, std::string& log) : _name(std::move(name)), _log(log) {}

    void onRender() override { note("render"); }
    void onEnterTransitionFinish() override { note("enter"); }
    void onExitTransitionStart() override { note("exit"); }
    void onDestructor() override { note("end"); }

private:
    void note(const char* hook) { _log += _name + "." + hook + " "; }

    std::string _name;
    std::string& _log;
};

TEST_F(NodeTest, HooksRunOnceEachInOrderAlsoForLateAndReparentedNodes) {
    std::string log;
    Node& outer = make<Witness>("a", log).to(scene());
    const Ref<Node> inner = make<Witness>("b", log).to(scene());
    director.step();
    // Changing the parent of a node that already runs must add no second render or enter to the
    // log.
    inner->reparent(outer);
    director.step();
    outer.remove();
    // A second removal does nothing, so exit and end stay single. The child goes with its parent.
    outer.remove();
    EXPECT_EQ(log, "a.render b.render a.enter b.enter a.exit b.exit a.end b.end ");
    EXPECT_FALSE(inner);
    // Access through a Ref whose node is gone throws instead of reaching a dead object.
    EXPECT_THROW(inner->show(), std::logic_error);
}

TEST_F(NodeTest, ANodeThatEscapesARemovalFromItsExitHookRunsOnWithItsChildren) {
    class Escapee : public Node {
    public:
        explicit Escapee(Node& refuge) : _refuge(refuge) {}
        void onExitTransitionStart() override {
            // Moves itself out while its parent is being removed, which the removal has to notice
            // before it ends the subtree.
            if (Node* refuge = _refuge.get()) reparent(*refuge);
        }

    private:
        Ref<Node> _refuge;
    };
    Node& doomed = addNode();
    Node& escapee = make<Escapee>(scene()).to(doomed);
    // Two levels below the escapee, so the whole branch has to survive and not just its top.
    Node& child = make<Node>().to(make<Node>().to(escapee));
    int ticks = 0;
    child.cycle({fn([&] { ++ticks; })});
    director.step();
    doomed.remove();
    wait(0.5);
    EXPECT_EQ(escapee.parent(), &scene());
    EXPECT_TRUE(child.isRunning());
    // One tick comes from the single step and 30 from half a second at 60 steps a second; none is
    // lost to the removal.
    EXPECT_EQ(ticks, 31);
}

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
    Node& parent = addNode();
    Node& first = make<Node>().to(parent, 1.5);
    Node& second = make<Node>().to(parent, 1.25);
    Node& third = make<Node>().to(parent, 1.5);
    // The lowest depth comes first, and the two at 1.5 stay in order of arrival.
    EXPECT_EQ(parent.children(), (std::vector{&second, &first, &third}));
    second.z(2);
    EXPECT_EQ(parent.children(), (std::vector{&first, &third, &second}));
    // Arriving at the depth that a node starts with still places it.
    Node& fourth = make<Node>().to(parent);
    EXPECT_EQ(parent.children(), (std::vector{&fourth, &first, &third, &second}));
}

TEST_F(NodeTest, BoxesFollowAnchorScaleAndClockwiseRotation) {
    Node& node = addNode().contentSize({100, 40}).anchor(0, 0.5).p(200, 300).scale(2).rotate(90);
    // The point is 100 to the right of the anchor, 200 at scale 2. A clockwise quarter turn points
    // that downwards, so y is 300 - 200 = 100.
    EXPECT_NEAR(node.toWorld({100, 20}).y, 100, 1e-9);
    node.rotate(0);
    make<Node>().to(node).contentSize({10, 10}).p(120, 0);
    make<Node>().to(node).contentSize({10, 10}).p(900, 0).hide();
    make<Node>().to(node).p(-900, 0);
    EXPECT_EQ(node.worldBox(), Rect(200, 260, 200, 80));
    // The visible child reaches from 200 + 240 = 440 to 460, which widens the box to 260. The
    // hidden child and the one without a size are left out.
    EXPECT_EQ(node.getCascadeBoundingBox(), Rect(200, 260, 260, 80));
}

TEST_F(NodeTest, ReparentingInPlaceMovesNothingOnScreen) {
    Node& from = addNode().p(100, 50).scale(2).rotate(30);
    // Mirrored, scaled and turned differently from the first parent, so position, scale and
    // rotation must all be converted.
    Node& to = addNode().p(400, 200).scale(-0.5, 0.5).rotate(-70);
    Node& node = make<Node>().to(from).contentSize({30, 10}).p(7, 9).rotate(12);
    const Vec2 corner = node.toWorld({30, 10});
    node.reparentInPlace(to);
    EXPECT_NEAR((node.toWorld({30, 10}) - corner).length(), 0, 1e-9);
    // The node is inside this parent by now, so the call would make the tree a loop.
    EXPECT_THROW(to.reparent(node), std::logic_error);
}

} // namespace
} // namespace engine
