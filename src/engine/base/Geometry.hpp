#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
constexpr double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// A point or an offset; y points up.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto atX, Number auto atY) : x(static_cast<double>(atX)), y(static_cast<double>(atY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    double length() const { return std::hypot(x, y); }
};

constexpr Vec2 lerp(Vec2 from, Vec2 to, double progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

struct Size {
    double w = 0;
    double h = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : w(static_cast<double>(width)), h(static_cast<double>(height)) {}

    constexpr bool operator==(const Size&) const = default;
};

/// An upright box, given by its lower left corner and its size. Its edges belong to it.
struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size size) : x(corner.x), y(corner.y), w(size.w), h(size.h) {}
    constexpr Rect(Number auto left, Number auto bottom, Number auto width, Number auto height)
        : Rect(Vec2{left, bottom}, Size{width, height}) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr double right() const { return x + w; }
    constexpr double top() const { return y + h; }
    constexpr Size size() const { return {w, h}; }
    constexpr Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    constexpr Vec2 bottomCentre() const { return {x + w / 2, y}; }
    constexpr bool empty() const { return w <= 0 && h <= 0; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool overlaps(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    /// The box scaled about its centre.
    constexpr Rect scaled(double factorX, double factorY) const {
        return {x + w * (1 - factorX) / 2, y + h * (1 - factorY) / 2, w * factorX, h * factorY};
    }
    /// The smallest box around both; an empty box adds nothing.
    constexpr Rect united(const Rect& other) const {
        if (other.empty()) return *this;
        if (empty()) return other;
        const double left = std::min(x, other.x);
        const double bottom = std::min(y, other.y);
        return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 operator()(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright box around the mapped box.
    Rect operator()(const Rect& box) const;
    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        const Vec2 origin = (*this)(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    constexpr double determinant() const { return a * d - b * c; }
    /// A transform that flattens everything has no inverse; for it, every point maps to the origin.
    Affine inverse() const;
};

/// The point of the polygon's outline that is nearest to `point`.
Vec2 nearestOnOutline(std::span<const Vec2> polygon, Vec2 point);

/// Whether the point lies inside the polygon, or within `tolerance` of its outline.
bool polygonContains(std::span<const Vec2> polygon, Vec2 point, double tolerance = 0);

} // namespace engine
