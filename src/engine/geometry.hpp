/*
 * Plain value types for points, sizes, boxes, affine maps and colours, all usable at compile time.
 * A box is kept as four edges, so joining, intersecting and testing boxes comes down to comparing
 * edges. Maps act on points and on whole boxes and are chained with `*`, the right-hand one acting
 * first, so that a nest of transforms can be multiplied into one.
 */
#pragma once

#include <algorithm>

namespace wavora {

/// Everything is laid out in content units, which are stretched over the whole screen.
inline constexpr double screenWidth = 800;
inline constexpr double screenHeight = 480;

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

inline constexpr Point screenCentre{screenWidth / 2, screenHeight / 2};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle. Its edges belong to it.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    constexpr bool contains(Point p) const {
        return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
    }
    // Strict comparisons: boxes that merely share an edge, such as x from 0 to 10 and x from 10 to
    // 20, don't overlap, although `contains` accepts a point on that edge for both.
    constexpr bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    // A default box still counts as the point (0, 0), so uniting with one stretches the result to
    // the origin.
    constexpr Box united(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    /// What lies in both; it has no positive width and height when they don't overlap.
    constexpr Box intersected(const Box& other) const {
        // For x from 0 to 10 and x from 20 to 30 this gives left 20 and right 10, a width of -10,
        // so check the sign before using the result.
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

inline constexpr Box screenBox{0, 0, screenWidth, screenHeight};

/// Maps (x, y) to (a x + c y + dx, b x + d y + dy).
struct Affine {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double dx = 0;
    double dy = 0;

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + dx, b * p.x + d * p.y + dy}; }

    /// The upright box around the mapped box.
    constexpr Box operator()(const Box& box) const {
        // Each mapped corner becomes a box of no size, and the four are united, since after a turn
        // any corner may be the outermost. With a = 0, b = 1, c = -1, d = 0 the box {0, 0, 4, 2}
        // becomes {-2, 0, 0, 4}.
        const auto corner = [this](double x, double y) {
            const Point p = (*this)(Point{x, y});
            return Box{p.x, p.y, p.x, p.y};
        };
        return corner(box.left, box.top)
            .united(corner(box.right, box.top))
            .united(corner(box.left, box.bottom))
            .united(corner(box.right, box.bottom));
    }

    /// First `inner`, then this.
    constexpr Affine operator*(const Affine& inner) const {
        // The inner offset goes through the whole outer map: doubling and then adding 10 turns an
        // inner dx of 3 into 16.
        const Point origin = (*this)(Point{inner.dx, inner.dy});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
};

/// Four fractions from 0 to 1.
struct Colour {
    // The defaults make opaque white, which changes nothing when multiplied with another colour.
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    static constexpr Colour white() { return {}; }
    static constexpr Colour black() { return grey(0); }
    static constexpr Colour clear() { return {0, 0, 0, 0}; }
    static constexpr Colour grey(double level) { return {level, level, level, 1}; }
    // Only the three colours are divided; alpha is a fraction already. `bytes(255, 0, 51)` gives
    // {1, 0, 0.2, 1}.
    static constexpr Colour bytes(int red, int green, int blue, double alpha = 1) {
        return {red / 255.0, green / 255.0, blue / 255.0, alpha};
    }

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
    friend constexpr Colour operator*(const Colour& p, const Colour& q) {
        return {p.red * q.red, p.green * q.green, p.blue * q.blue, p.alpha * q.alpha};
    }
};

} // namespace wavora
