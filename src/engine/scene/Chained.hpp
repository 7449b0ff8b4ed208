/*
 * Shadows the setters of `Node` with ones that forward to it and hand back the same object as its
 * derived type. It adds no state; only the return type changes. A setter without an entry here
 * returns whatever its own class declares, which can end a chain's type.
 */
#pragma once

#include "engine/scene/Node.hpp"

namespace engine {

/// Makes the setters of `Base` return `Self`, so that a chain keeps its type:
/// `Ref<Sprite> lid = D::img("lid.png").to(*this).p(10, 20).hide();`
template <class Self, class Base = Node>
class Chained : public Base {
public:
    using Base::Base;

    using Base::anchor, Base::color, Base::contentSize, Base::opacity, Base::px, Base::py, Base::rotate, Base::scale,
        Base::scaleX, Base::scaleY, Base::skew, Base::visible, Base::z;

    // `Node::` has to be spelled out, as a bare `p` would find this method again and recurse
    // without end. It also goes past a version of the setter declared in a `Base` between the two.
    Self& p(Vec2 position) { return self(Node::p(position)); }
    Self& p(double x, double y) { return self(Node::p(x, y)); }
    // Declaring a name here hides the functions of that name in `Base`, so overloads that are not
    // repeated need the using-declaration above to stay reachable.
    Self& px(double x) { return self(Node::px(x)); }
    Self& py(double y) { return self(Node::py(y)); }
    Self& anchor(Vec2 fraction) { return self(Node::anchor(fraction)); }
    Self& anchor(double x, double y) { return self(Node::anchor(x, y)); }
    Self& contentSize(Size size) { return self(Node::contentSize(size)); }
    Self& scale(double factor) { return self(Node::scale(factor)); }
    Self& scale(double x, double y) { return self(Node::scale(x, y)); }
    Self& scaleX(double x) { return self(Node::scaleX(x)); }
    Self& scaleY(double y) { return self(Node::scaleY(y)); }
    Self& rotate(double angle) { return self(Node::rotate(angle)); }
    Self& skew(double angleX, double angleY) { return self(Node::skew(angleX, angleY)); }
    Self& z(double depth) { return self(Node::z(depth)); }
    Self& visible(bool visible) { return self(Node::visible(visible)); }
    Self& show() { return self(Node::show()); }
    Self& hide() { return self(Node::hide()); }
    Self& opacity(double opacity) { return self(Node::opacity(opacity)); }
    Self& cascadeOpacity(bool cascade) { return self(Node::cascadeOpacity(cascade)); }
    Self& color(Color tint) { return self(Node::color(tint)); }

private:
    // The cast is not checked at run time, so a derived class must pass itself as `Self`.
    static Self& self(Node& node) { return static_cast<Self&>(node); }
};

} // namespace engine
