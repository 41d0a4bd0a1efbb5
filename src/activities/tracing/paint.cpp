/*
 * Provides the geometry of strokes and the painting along them. paintSegment gets its dots from
 * interpolatePoints, which walks the segment with stepToward, and puts their timers into the
 * game's timerId. The functions keep no state of their own.
 */
#include "activities/tracing/paint.hpp"

#include "shell/game.hpp"

#include <cmath>
#include <numbers>

namespace wavora {

namespace {

constexpr double dotSpacing = 5;
constexpr Millis dotInterval = 30ms;
constexpr std::size_t mostPointsBeforeTheEnd = 10;

} // namespace

std::vector<GuidePoint> guidePoints(const Strokes& strokes) {
    std::vector<GuidePoint> points;
    for (const std::vector<Point>& stroke : strokes) {
        for (std::size_t i = 0; i < stroke.size(); ++i) {
            points.push_back({.at = stroke[i], .beginsStroke = i == 0, .endsStroke = i + 1 == stroke.size()});
        }
    }
    return points;
}

double pointDistance(Point p, Point q) {
    return std::hypot(q.x - p.x, q.y - p.y);
}

Point stepToward(Point p, Point q, double min, std::optional<double> max) {
    const double distance = pointDistance(p, q);
    if (distance == 0) {
        return p;
    }
    // Without max the step is exactly min, whatever the distance: points 20 apart with a min of 5
    // give 0.25. With a max of 12 they give 0.6. min must not exceed max.
    const double fraction = std::clamp(distance, min, max.value_or(min)) / distance;
    return {std::lerp(p.x, q.x, fraction), std::lerp(p.y, q.y, fraction)};
}

double angleOf(Point vector) {
    const double degrees = std::atan2(vector.y, vector.x) * 180 / std::numbers::pi;
    // The vector (0, -1) gives -90, which becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

double angleBetween(Point p, Point q) {
    return angleOf(q - p);
}

std::vector<Point> interpolatePoints(Point p, Point q, double step) {
    std::vector<Point> points{p};
    // A segment of 34 gives points at 0 to 30 in steps of 5 and then q, eight in all. One of 100
    // stops at ten points, the last at 45, and q follows as the eleventh.
    while (pointDistance(points.back(), q) > step && points.size() < mostPointsBeforeTheEnd) {
        points.push_back(stepToward(points.back(), q, step));
    }
    points.push_back(q);
    return points;
}

void aim(Node& arrow, Point from, Point to) {
    arrow.moveTo(from);
    arrow.rotation = angleBetween(from, to);
}

Ref<Group> addPaintingGroup(Game& game, Group& parent, const std::string& glyph, Point centre, double scale) {
    auto group = parent.addGroup();
    group->mask = {game.engine.stage.loadPicture("trace/mask" + glyph + ".png"), centre.x, centre.y, scale};
    return group;
}

std::vector<Point> paintSegment(Game& game, Group& dots, Point from, Point to, const Brush& brush) {
    const Tween growth{.scale = brush.scale, .time = brush.growTime, .easing = Easing::outExpo};
    std::vector<Point> points = interpolatePoints(from, to, dotSpacing);
    Millis delay{};
    for (const Point point : points) {
        const auto dot = dots.addImage("trace/brush.png", 0.001);
        dot->moveTo(point);
        dot->tint = brush.colour;
        // Every dot exists at once but stays tiny until its turn: eight dots start to grow 30 to
        // 240ms from now, while the points are returned without waiting.
        delay += dotInterval;
        game.global.timerId.add(game.engine.clock.after(delay, [dot, growth] { dot->animate(growth); }));
    }
    return points;
}

} // namespace wavora
