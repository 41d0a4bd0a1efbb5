#pragma once

#include "engine/display.hpp"

// The geometry and the painter that the tracing board and `classTrace` share.

namespace wavora {

class Game;

inline constexpr const char* guideArrowPicture = "trace/btntrace.png";
/// A demonstration goes from one guide point to the next in this time.
inline constexpr Millis traceStepTime = 300ms;

/// A glyph as the pen writes it. Every stroke has at least two points.
using Strokes = std::vector<std::vector<Point>>;

struct GuidePoint {
    Point at;
    bool beginsStroke = false;
    bool endsStroke = false;
};

std::vector<GuidePoint> guidePoints(const Strokes& strokes);

double pointDistance(Point p, Point q);
/// The point on the line from `p` toward `q` that is nearest to `q`, but from `min` to `max` away from `p`.
Point stepToward(Point p, Point q, double min, std::optional<double> max = {});
/// In degrees from 0 up to 360, clockwise on the screen.
double angleOf(Point vector);
double angleBetween(Point p, Point q);
/// `p`, at most nine points a `step` apart, and `q`.
std::vector<Point> interpolatePoints(Point p, Point q, double step);

/// Puts an arrow on `from`, pointing at `to`.
void aim(Node& arrow, Point from, Point to);

struct Brush {
    Colour colour;
    double scale = 1;
    Millis growTime = 100ms;
};

/// A group that shows what is put into it only inside the glyph, whose picture is centred on `centre`.
Ref<Group> addPaintingGroup(Game& game, Group& parent, const std::string& glyph, Point centre, double scale);

/// Lays dots from one point to the other, which well up one after another. Returns where they lie.
std::vector<Point> paintSegment(Game& game, Group& dots, Point from, Point to, const Brush& brush);

} // namespace wavora
