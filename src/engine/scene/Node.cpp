/*
 * Keeps the tree of nodes and carries them from arrival to removal. adopt() and detach() move
 * ownership between parents, and setRunning() spreads the running state downwards and announces
 * newcomers to the director. Removal runs the exit hooks, then the destructor hooks, then expires
 * the subtree, and the detached node goes to the director. Child order and local transforms are
 * marked stale by setters and worked out when next read. Drawing walks the sorted children,
 * passing down a state that each node extends.
 */
#include "engine/scene/Node.hpp"

#include "engine/action/Steps.hpp"
#include "engine/render/Batch.hpp"
#include "engine/render/Painter.hpp"
#include "engine/scene/Director.hpp"

namespace engine {

Node::Node() : _alive(std::make_shared<bool>(true)) {}

// The token is shared, so its holders can still read it once the node is gone. Hooks have no place
// here: the derived part is already destroyed.
Node::~Node() {
    *_alive = false;
    stopAllActions();
}

// The tree

std::vector<Node*> Node::children() const {
    sortChildren();
    std::vector<Node*> snapshot;
    snapshot.reserve(_children.size());
    for (const auto& child : _children) snapshot.push_back(child.get());
    return snapshot;
}

// Arrival numbers differ between siblings, so equal depths get a definite order though the sort is
// not stable. Only the owning pointers move; the addresses of the nodes stay valid.
void Node::sortChildren() const {
    if (!std::exchange(_orderStale, false)) return;
    std::ranges::sort(_children, {}, [](const auto& child) { return std::pair{child->_depth, child->_arrival}; });
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

Scene* Node::getScene() const {
    return _parent ? _parent->getScene() : nullptr;
}

void Node::adopt(std::unique_ptr<Node> child, std::optional<double> z) {
    Node& node = *_children.emplace_back(std::move(child));
    node._parent = this;
    node._arrival = ++_arrivals;
    _orderStale = true;
    node.z(z.value_or(node._depth));
    // A parent that is already removed ends its new child at once, hooks included. Otherwise the
    // child takes on the parent's running state.
    isRemoved() ? node.retire() : node.setRunning(_running);
}

// Needs a parent. `_running` is left alone, so a move between two running parents triggers neither
// exit nor entry.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

void Node::reparent(Node& parent, std::optional<double> z) {
    if (isRemoved()) return;
    // Both checks come before detach(), so a throw leaves the tree as it was.
    if (!_parent) throw std::logic_error("only a node that has a parent can change it");
    if (parent.isWithin(*this)) throw std::logic_error("a node cannot be put inside itself");
    parent.adopt(detach(), z);
}

void Node::reparentInPlace(Node& parent, std::optional<double> z) {
    if (isRemoved()) return;
    // Maps the old parent's space to the new one's, and must be worked out before reparent()
    // changes `_parent`. If both parents have their origin at (0, 0), the old one with scale 2 and
    // the new one unscaled, point (10, 0) becomes (20, 0) and scale 1 becomes 2.
    const Affine change = parent.worldTransform().inverse() * (_parent ? _parent->worldTransform() : Affine{});
    reparent(parent, z);
    if (change.determinant() == 0) return;
    const double mirror = change.determinant() < 0 ? -1 : 1;
    p(change(point()));
    scale(scaleX() * mirror * std::hypot(change.a, change.b), scaleY() * std::hypot(change.c, change.d));
    rotate(mirror * rotate() + degrees(std::atan2(change.c, change.d)));
}

void Node::remove() {
    if (_retiring) return;
    retire();
    if (_parent) Director::get().bury(detach());
}

void Node::removeAllChildren() {
    for (Node* child : children()) child->remove();
}

// A node's life

void Node::setRunning(bool running) {
    if (_running == running) return;
    _running = running;
    if (running && !_entered) Director::get().announce(*this);
    sortChildren();
    for (const auto& child : _children) child->setRunning(running);
}

void Node::retire() {
    if (std::exchange(_retiring, true)) return;
    runExitHooks(*this);
    runDestructorHooks();
    expire();
}

void Node::runExitHooks(const Node& leaving) {
    const bool wasInScene = std::exchange(_entered, false) || _running;
    // Cleared before the hook, so that finding it true afterwards means the hook has put the node
    // back into a running tree.
    _running = false;
    if (wasInScene) guarded([this] { onExitTransitionStart(); });
    // A node that its hook has moved out of what is leaving, into the running scene, stays there with its children.
    if (_running && !isWithin(leaving)) return;
    // The walk goes over a snapshot, because hooks may remove or move siblings; a child that has
    // changed parent by its turn is skipped.
    for (Node* child : children()) {
        if (child->_parent == this) child->runExitHooks(leaving);
    }
}

void Node::runDestructorHooks() {
    guarded([this] { onDestructor(); });
    for (Node* child : children()) {
        // Marking the child first makes a remove() from its own hook do nothing, and keeps that
        // hook from running twice.
        if (child->_parent == this && !std::exchange(child->_retiring, true)) child->runDestructorHooks();
    }
}

// Comes after the hooks of the whole subtree, so isRemoved() does not turn true in the middle of
// them.
void Node::expire() {
    *_alive = _running = false;
    _retiring = true;
    stopAllActions();
    unbindTouch();
    for (const auto& child : _children) child->expire();
}

// Placement and looks

Node& Node::z(double depth) {
    // Most nodes that follow their height set the same depth frame after frame.
    if (_parent && depth != _depth) _parent->_orderStale = true;
    _depth = depth;
    return *this;
}

bool Node::isShown() const {
    return _visible && (!_parent || _parent->isShown());
}

Node& Node::visible(bool visible) {
    _visible = visible;
    return *this;
}

Node& Node::opacity(double opacity) {
    _opacity = std::clamp(opacity, 0.0, 255.0);
    return *this;
}

Node& Node::cascadeOpacity(bool cascade) {
    _cascadeOpacity = cascade;
    return *this;
}

Node& Node::color(Color tint) {
    _color = tint;
    return *this;
}

const Affine& Node::transform() const {
    if (!std::exchange(_transformStale, false)) return _transform;
    // The names bind to the fields of Placement by position, so reordering that struct would
    // change their meaning.
    const auto& [position, anchor, scale, skew, size, rotation] = _placement;
    Affine linear{scale.x, 0, 0, scale.y};
    if (skew != Vec2{}) linear = Affine{1, std::tan(radians(skew.y)), std::tan(radians(skew.x)), 1} * linear;
    if (rotation != 0) {
        const double sine = std::sin(radians(rotation));
        const double cosine = std::cos(radians(rotation));
        linear = Affine{cosine, -sine, sine, cosine} * linear;
    }
    // Puts the anchor at the position: with position (100, 50), size 40 by 20, anchor (0.5, 0.5)
    // and scale 2, the origin lands at (60, 30).
    const Vec2 origin = position - linear(Vec2{anchor.x * size.w, anchor.y * size.h});
    return _transform = {linear.a, linear.b, linear.c, linear.d, origin.x, origin.y};
}

Affine Node::worldTransform() const {
    return _parent ? _parent->worldTransform() * transform() : transform();
}

Rect Node::getCascadeBoundingBox() const {
    return getCascadeBoundingBox(worldTransform());
}

Rect Node::getCascadeBoundingBox(const Affine& toWorld) const {
    Rect whole = toWorld(Rect{{}, contentSize()});
    for (const auto& child : _children) {
        if (child->_visible) whole = whole.united(child->getCascadeBoundingBox(toWorld * child->transform()));
    }
    return whole;
}

// Actions

Action Node::one(Step step) {
    if (isRemoved()) return {};
    // Handles that have become empty are dropped here, so the list does not grow with each action
    // started.
    std::erase_if(_actions, [](const Action& action) { return !action; });
    return _actions.emplace_back(Director::get().actions().start(*this, std::move(step)));
}

Action Node::line(Steps steps) {
    return one(steps::line(std::move(steps)));
}

Action Node::cycle(Steps steps) {
    return one(steps::cycle(std::move(steps)));
}

Action Node::cycle(Steps steps, double count) {
    return one(steps::cycle(std::move(steps), count));
}

Action Node::plan(Callback call, double seconds) {
    return line({steps::delay(seconds), steps::fn(std::move(call))});
}

void Node::stopAllActions() {
    for (Action& action : _actions) action.stop();
    _actions.clear();
}

bool Node::hasActions() const {
    return std::ranges::any_of(_actions, &Action::operator bool);
}

void Node::setUpdating(bool updating) {
    // Only the change from off to on enlists the node; turning updates off just clears the flag.
    if (updating && !_updating) Director::get().scheduleUpdate(*this);
    _updating = updating;
}

// Touch

Node& Node::bindTouch(TouchBinding binding) {
    // Binding anew keeps the fingers that the node holds.
    if (!_touch) _touch = std::make_shared<TouchBinding>();
    *_touch = std::move(binding);
    return *this;
}

Node& Node::unbindTouch() {
    _touch.reset();
    return *this;
}

bool Node::hitTest(Vec2 world) const {
    const Affine toWorld = worldTransform();
    Rect area{{}, contentSize()};
    // A node flattened to zero scale has no inverse transform to bring the point into its space,
    // so it cannot be hit.
    if (area.empty() || toWorld.determinant() == 0) return false;
    if (_touch) area = area.scaled(_touch->rectFactorX, _touch->rectFactorY);
    return area.contains(toWorld.inverse()(world));
}

// Drawing

void Node::visit(Painter& painter, const DrawState& outer) {
    if (!_visible) return;
    const PaintMark mark = painter.mark();
    try {
        drawTree(painter,
                 {outer.transform * transform(), _cascadeOpacity ? outer.alpha * _opacity / 255 : outer.alpha});
    } catch (...) {
        // Only this node and its children are missing from the picture, and a fault that comes back every frame is
        // heard of once.
        painter.rollBack(mark);
        if (!std::exchange(_drawFailed, true)) reportCurrentException();
    }
}

void Node::drawTree(Painter& painter, const DrawState& state) {
    // Opacity counts once: visit() has already applied it if it cascades. With opacity 51 and an
    // outer alpha of 1 the node draws at 0.2 either way; its children inherit 0.2 if it cascades,
    // 1 if not.
    const double alpha = _cascadeOpacity ? state.alpha : state.alpha * _opacity / 255;
    aroundChildren([&] { draw(painter, {state.transform, alpha}); }, [&](Node& child) { child.visit(painter, state); });
}

void* Node::attached(std::type_index type) const {
    for (const auto& [key, value] : _attachments) {
        if (key == type) return value.get();
    }
    return nullptr;
}

} // namespace engine
