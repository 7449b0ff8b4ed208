#pragma once

#include "engine/action/Step.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/input/Touch.hpp"
#include "engine/scene/Ref.hpp"

#include <array>
#include <optional>
#include <typeindex>
#include <utility>

namespace engine {

class Painter;
class Scene;
template <class T>
class Owned;

/// What a node's ancestors, and then the node itself, add to what is drawn.
struct DrawState {
    /// From the node's own space to the screen.
    Affine transform;
    double alpha = 1;
};

/// One element of the scene graph. Its own space runs from (0, 0) to its content size; its anchor, a fraction of
/// that size, is the point that stands at its position in the parent's space, and about which it turns and scales.
///
/// A parent owns its children. A removed node stays in memory until the end of the step, so a handler may remove its
/// own node, but from the moment of removal every Ref to it is empty and its actions and touches have ended.
///
/// Setters return the node, so that they chain; the same name without an argument reads the value.
class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    Node* parent() const { return _parent; }
    /// A snapshot, from back to front: children may come and go while it is walked.
    std::vector<Node*> children() const;
    template <class T>
    std::vector<T*> childrenOf() const;
    /// Calls `call` with the node and each of its descendants, in the order in which they are drawn. It takes no
    /// snapshots, so `call` must leave the tree as it is.
    template <class Call>
    void inDrawOrder(const Call& call);
    std::size_t childCount() const { return _children.size(); }
    /// True for the node itself, too.
    bool isWithin(const Node& ancestor) const;
    virtual Scene* getScene() const;

    /// Moves under another parent with its actions and touches; position, scale and rotation keep their values.
    void reparent(Node& parent, std::optional<double> z = {});
    /// The same, but keeps its place, size and turn on the screen.
    void reparentInPlace(Node& parent, std::optional<double> z = {});

    void remove();
    void removeAllChildren();
    bool isRemoved() const { return !*_alive; }
    /// Whether the node hangs in the running scene.
    bool isRunning() const { return _running; }

    // Placement

    Vec2 point() const { return _placement.position; }
    double px() const { return point().x; }
    double py() const { return point().y; }
    Node& p(Vec2 position) { return set(_placement.position, position); }
    Node& p(double x, double y) { return p({x, y}); }
    Node& px(double x) { return p(x, py()); }
    Node& py(double y) { return p(px(), y); }

    Vec2 anchor() const { return _placement.anchor; }
    Node& anchor(Vec2 fraction) { return set(_placement.anchor, fraction); }
    Node& anchor(double x, double y) { return anchor({x, y}); }

    Size contentSize() const { return _placement.size; }
    double cw() const { return contentSize().w; }
    double ch() const { return contentSize().h; }
    /// The middle of the node's own space.
    Vec2 centre() const { return {cw() / 2, ch() / 2}; }
    Node& contentSize(Size size) { return set(_placement.size, size); }

    double scale() const { return scaleX(); }
    double scaleX() const { return _placement.scale.x; }
    double scaleY() const { return _placement.scale.y; }
    Node& scale(double factor) { return scale(factor, factor); }
    Node& scale(double x, double y) { return set(_placement.scale, {x, y}); }
    Node& scaleX(double x) { return scale(x, scaleY()); }
    Node& scaleY(double y) { return scale(scaleX(), y); }

    /// In degrees, clockwise.
    double rotate() const { return _placement.rotation; }
    Node& rotate(double angle) { return set(_placement.rotation, angle); }
    Vec2 skew() const { return _placement.skew; }
    Node& skew(double angleX, double angleY) { return set(_placement.skew, {angleX, angleY}); }

    /// Children are drawn by z, then by arrival; those with a negative z behind their parent.
    double z() const { return _depth; }
    Node& z(double depth);
    std::uint64_t arrival() const { return _arrival; }

    // Looks

    bool visible() const { return _visible; }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    Node& visible(bool visible);
    Node& show() { return visible(true); }
    Node& hide() { return visible(false); }

    /// From 0 to 255. It reaches the descendants only after `cascadeOpacity(true)`.
    double opacity() const { return _opacity; }
    Node& opacity(double opacity);
    Node& cascadeOpacity(bool cascade);

    Color color() const { return _color; }
    Node& color(Color tint);

    // Spaces and boxes. The world is the design screen.

    const Affine& transform() const;
    Affine worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform()(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse()(world); }
    /// Where the anchor stands in the world.
    Vec2 worldpoint() const { return _parent ? _parent->toWorld(point()) : point(); }
    Node& worldpoint(Vec2 world) { return p(_parent ? _parent->toLocal(world) : world); }

    /// The node's own box, in its parent's space and in the world.
    Rect box() const { return transform()(Rect{{}, contentSize()}); }
    Rect worldBox() const { return worldTransform()(Rect{{}, contentSize()}); }
    /// The box, in the world, around the node and all its visible descendants.
    Rect getCascadeBoundingBox() const;

    // Actions. They can be started before the node has a parent, and wait until it is in the running scene.

    Action one(Step step);
    Action line(Steps steps);
    Action cycle(Steps steps);
    Action cycle(Steps steps, double count);
    /// Runs `call` once, `seconds` from now.
    Action plan(Callback call, double seconds);
    void stopAllActions();
    bool hasActions() const;

    /// Makes `update` run once a step, after the actions.
    void setUpdating(bool updating);

    /// A "To" step claims the property that it changes; it holds it until the next one does.
    enum class Property { Position, Scale, Rotation, Skew, Opacity, Count };
    unsigned claim(Property property) { return ++_claims[static_cast<int>(property)]; }
    bool holds(Property property, unsigned ticket) const { return _claims[static_cast<int>(property)] == ticket; }

    // Touch

    Node& bindTouch(TouchBinding binding = {});
    /// The fingers that the node holds end without a release.
    Node& unbindTouch();
    bool isTouchBound() const { return _touch != nullptr; }
    /// Whether a finger at this world point is on the node.
    virtual bool hitTest(Vec2 world) const;

    virtual BeganSign onTouchBegan(const Touch&) { return SIGN_TOUCH_BEGAN_REFUSED; }
    virtual MovedSign onTouchMoved(const Touch&) { return SIGN_TOUCH_MOVED_GO_ON; }
    virtual void onTouchEnded(const Touch&) {}

    // Hooks, in the order of a node's life

    /// Right after the constructor, before the node has a parent.
    virtual void onRender() {}
    /// Once the node is in the running scene, after the code that added it has returned.
    virtual void onEnterTransitionFinish() {}
    virtual void update(double /*seconds*/) {}
    /// As the node leaves the running scene, while everything around it still stands.
    virtual void onExitTransitionStart() {}
    /// Last; its children are still there.
    virtual void onDestructor() {}

    // Drawing

    /// Draws the node and its descendants; `outer` is the parent's state.
    void visit(Painter& painter, const DrawState& outer);

    // State that a toolkit keeps on someone else's node: at most one value of each type

    template <class T>
    T& attachment();
    template <class T>
    T* findAttachment() const {
        return static_cast<T*>(attached(typeid(T)));
    }

    const std::shared_ptr<bool>& lifeToken() const { return _alive; }

protected:
    /// The node's own picture; `state.alpha` includes its opacity.
    virtual void draw(Painter&, const DrawState& /*state*/) {}
    /// The node with its children; `state.alpha` is what the children inherit. A clipping node wraps this.
    virtual void drawTree(Painter& painter, const DrawState& state);

private:
    friend class Director;
    friend class TouchDispatcher;
    template <class T>
    friend class Owned;

    struct Placement {
        Vec2 position;
        Vec2 anchor;
        Vec2 scale{1, 1};
        Vec2 skew;
        Size size;
        double rotation = 0;
    };

    template <class T>
    Node& set(T& field, T value) {
        field = value;
        _transformStale = true;
        return *this;
    }

    void adopt(std::unique_ptr<Node> child, std::optional<double> z);
    std::unique_ptr<Node> detach();
    void sortChildren() const;
    /// The children behind the node, then the node, then the children in front of it.
    template <class Own, class ForChild>
    void aroundChildren(const Own& own, const ForChild& forChild);
    Rect getCascadeBoundingBox(const Affine& toWorld) const;
    void* attached(std::type_index type) const;

    void setRunning(bool running);
    /// `leaving` is the node whose removal runs them.
    void runExitHooks(const Node& leaving);
    void runDestructorHooks();
    void expire();
    /// Runs the last hooks and ends everything that belongs to the node and its descendants.
    void retire();

    Node* _parent = nullptr;
    mutable std::vector<std::unique_ptr<Node>> _children;
    std::shared_ptr<bool> _alive;

    Placement _placement;
    mutable Affine _transform;
    double _depth = 0;
    double _opacity = 255;
    std::uint64_t _arrival = 0;
    std::uint64_t _arrivals = 0;
    Color _color;

    bool _visible = true;
    bool _cascadeOpacity = false;
    bool _running = false;
    bool _entered = false;
    bool _retiring = false;
    bool _updating = false;
    bool _drawFailed = false;
    mutable bool _transformStale = false;
    mutable bool _orderStale = false;

    std::vector<Action> _actions;
    std::array<unsigned, static_cast<int>(Property::Count)> _claims{};
    std::shared_ptr<TouchBinding> _touch;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _attachments;
};

/// A node that has no parent yet.
template <class T>
class [[nodiscard]] Owned {
public:
    Owned() = default;
    explicit Owned(std::unique_ptr<T> node) : _node(std::move(node)) {}
    Owned(Owned&&) noexcept = default;
    template <std::derived_from<T> Derived>
    Owned(Owned<Derived>&& other) : _node(std::move(other._node)) {}
    Owned& operator=(Owned other) noexcept {
        std::swap(_node, other._node);
        return *this;
    }
    ~Owned() {
        if (_node) static_cast<Node&>(*_node).retire();
    }

    /// Hands the node to its parent.
    T& to(Node& parent, std::optional<double> z = {}) {
        T& node = *_node;
        parent.adopt(std::move(_node), z);
        return node;
    }

    explicit operator bool() const { return _node != nullptr; }
    T* get() const { return _node.get(); }
    T* operator->() const { return _node.get(); }
    T& operator*() const { return *_node; }

private:
    template <class Other>
    friend class Owned;

    std::unique_ptr<T> _node;
};

/// Makes a node: its constructor, then `onRender`. The usual form is `make<Tap>(arguments).to(parent, z)`.
template <class T, class... Arguments>
Owned<T> make(Arguments&&... arguments) {
    Owned<T> node(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    static_cast<Node&>(*node).onRender();
    return node;
}

template <class T>
std::vector<T*> Node::childrenOf() const {
    sortChildren();
    std::vector<T*> found;
    for (const auto& child : _children) {
        if (auto* typed = dynamic_cast<T*>(child.get())) found.push_back(typed);
    }
    return found;
}

template <class Call>
void Node::inDrawOrder(const Call& call) {
    aroundChildren([&] { call(*this); }, [&](Node& child) { child.inDrawOrder(call); });
}

template <class Own, class ForChild>
void Node::aroundChildren(const Own& own, const ForChild& forChild) {
    sortChildren();
    auto child = _children.begin();
    for (; child != _children.end() && (*child)->_depth < 0; ++child) forChild(**child);
    own();
    for (; child != _children.end(); ++child) forChild(**child);
}

template <class T>
T& Node::attachment() {
    if (T* found = findAttachment<T>()) return *found;
    return *static_cast<T*>(_attachments.emplace_back(typeid(T), std::make_shared<T>()).second.get());
}

} // namespace engine
