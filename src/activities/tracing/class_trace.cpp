/*
 * Lets a glyph write itself along guide points typed in as a table of strokes. create picks the
 * strokes by key, and the constructor flattens them into points_ and stacks the outline, the
 * masked paint and the arrow. autoTrace starts write, which calls step for each point at a fixed
 * pace; step paints the segment that ends there and sends the arrow on. discard ends the writing.
 */
#include "activities/tracing/class_trace.hpp"

#include "shell/game.hpp"

#include <fmt/core.h>

namespace wavora {

namespace {

constexpr double markerRadius = 20;

/// In the units of the outline's picture, from its top left corner.
std::map<std::string, Strokes> glyphTable() {
    // clang-format off
    return {
        {"1", {{{75, 153}, {100, 127}, {125, 97}, {147, 71}, {147, 104}, {147, 138}, {147, 171},
                {147, 205}, {147, 238}, {147, 272}, {147, 294}},
               {{75, 294}, {111, 294}, {147, 294}, {183, 294}, {219, 294}}}},
        {"2", {{{91, 138}, {106, 109}, {130, 91}, {159, 86}, {186, 103}, {193, 132}, {189, 163},
                {173, 190}, {151, 214}, {130, 238}, {109, 262}, {90, 288}, {119, 288}, {150, 288},
                {182, 288}, {213, 288}}}},
        {"3", {{{91, 105}, {119, 84}, {152, 78}, {180, 93}, {191, 122}, {178, 152}, {147, 168},
                {180, 190}, {199, 218}, {197, 251}, {174, 275}, {140, 283}, {107, 271}, {84, 242}}}},
        {"4", {{{157, 76}, {139, 106}, {121, 136}, {103, 166}, {85, 196}, {67, 226}, {98, 230},
                {132, 230}, {166, 230}, {200, 230}, {234, 230}},
               {{191, 80}, {191, 115}, {191, 151}, {191, 186}, {191, 222}, {191, 257}, {191, 292}}}},
        {"5", {{{118, 81}, {113, 111}, {109, 141}, {104, 171}},
               {{104, 171}, {141, 163}, {176, 171}, {197, 198}, {200, 233}, {184, 265}, {154, 284},
                {117, 281}, {84, 264}},
               {{118, 81}, {148, 81}, {178, 81}, {208, 81}}}},
        {"6", {{{174, 70}, {150, 97}, {128, 124}, {108, 154}, {93, 187}, {88, 222}, {97, 256},
                {121, 278}, {155, 284}, {188, 269}, {203, 238}, {201, 204}, {181, 178}, {147, 168}}}},
        {"7", {{{75, 84}, {119, 84}, {162, 84}, {206, 84}},
               {{206, 84}, {190, 118}, {172, 153}, {153, 192}, {135, 229}, {119, 262}, {103, 297}}}},
        {"8", {{{147, 72}, {110, 88}, {97, 125}, {115, 159}, {151, 172}, {186, 189}, {204, 222},
                {195, 258}, {164, 280}, {126, 281}, {96, 258}, {89, 220}, {106, 186}, {143, 169},
                {181, 160}, {198, 124}, {181, 88}, {147, 72}}}},
        {"9", {{{180, 82}, {137, 74}, {101, 98}, {87, 139}, {105, 179}, {146, 192}, {189, 184},
                {209, 145}, {201, 102}},
               {{201, 102}, {209, 144}, {195, 184}, {173, 220}, {149, 255}, {123, 289}}}},
        {"a", {{{188, 92}, {175, 126}, {162, 160}, {151, 194}, {139, 228}, {126, 262}, {115, 296}},
               {{212, 92}, {225, 126}, {238, 160}, {250, 194}, {263, 228}, {276, 262}, {288, 296}},
               {{138, 241}, {170, 241}, {202, 241}, {234, 241}, {266, 241}}}},
    };
    // clang-format on
}

} // namespace

Ref<TraceObject> classTrace::create(Group& parent, const std::string& key) {
    const auto table = glyphTable();
    // The contains test keeps at from throwing on an unknown key. The table can go when this
    // returns, since the object keeps only the points made from it.
    return table.contains(key) ? parent.add<TraceObject>(*this, key, table.at(key)) : Ref<TraceObject>{};
}

TraceObject::TraceObject(Stage& stage, classTrace& maker, std::string key, const Strokes& strokes)
    : Group(stage), name(std::move(key)), maker_(maker), points_(guidePoints(strokes)) {
    stroke = addImage("trace/stroke" + name + ".png");
    // Guide points count from the picture's top left corner, so the anchor is put there for them
    // to fall on the glyph.
    stroke->anchor = {0, 0};
    stroke->tint = maker.colour_;
    gtrace = addPaintingGroup(maker.game_, *this, name, stroke->box().centre(), 1);
    // The paint was added after the outline and would otherwise cover it.
    stroke->toFront();
    gPoint = gtrace->addGroup();
    gPointMau = gtrace->addGroup();
    for (std::size_t i = 0; i < maxId(); ++i) {
        addMarker(i);
    }
    muiten = gPointMau->addImage(guideArrowPicture);
    aim(*muiten, points_[0].at, points_[1].at);
    // Comes after every part is in place, as the centre depends on them.
    centreOnChildren();
    moveTo(screenCentre);
}

void TraceObject::addMarker(std::size_t i) {
    const Marker marker{gPointMau->addRect({2 * markerRadius, 2 * markerRadius},
                                           {.fill = maker_.colour_, .cornerRadius = markerRadius}),
                        gPointMau->addImage(guideArrowPicture)};
    // The last point of a stroke has none after it, so it takes the direction of the segment that
    // led there: in "1", point 10 uses the line from 9 to 10. Each stroke therefore needs at least
    // two points.
    const std::size_t from = points_[i].endsStroke ? i - 1 : i;
    marker.obj->rotation = angleBetween(points_[from].at, points_[from + 1].at);
    marker.obj->moveTo(points_[i].at);
    marker.circle->moveTo(points_[i].at);
    marker.circle->alpha = marker.obj->alpha = 0;
    arrPoint.push_back(marker);
}

Action TraceObject::autoTrace() {
    // A later call returns the same action, and after discard the one set there, so write starts
    // at most once.
    if (!writing_) {
        writing_ = write().start(maker_.game_.global.timerId);
    }
    return *writing_;
}

Task TraceObject::write() {
    Clock& clock = stage().clock;
    co_await clock.after(time);
    for (std::size_t i = 0; i < maxId(); ++i) {
        step(i);
        co_await clock.after(traceStepTime);
    }
}

/// Paints up to point i, and sends the arrow on to the point after it.
void TraceObject::step(std::size_t i) {
    Game& game = maker_.game_;
    const GuidePoint& point = points_[i];
    arrPoint[i].active = true;
    ++curId;
    game.engine.log(point.beginsStroke ? "true" : "false");
    if (point.beginsStroke) {
        // No paint joins two strokes, and the arrow isn't moved until the next step. As point 0
        // begins a stroke, i - 1 below is never out of range.
        return;
    }
    for (const Point dot :
         paintSegment(game, *gPoint, points_[i - 1].at, point.at, {.colour = maker_.colour_, .scale = 1.1})) {
        game.engine.log(fmt::format("{} {}", dot.x, dot.y));
    }
    if (!point.endsStroke) {
        const Point to = points_[i + 1].at;
        muiten->rotation = angleBetween(point.at, to);
        if (i > 1) { // The very first glide starts where the arrow has been waiting.
            muiten->moveTo(point.at);
        }
        // The glide takes as long as write's wait between steps, so the arrow gets to a point
        // about when the paint sets out for it.
        muiten->animate({.x = to.x, .y = to.y, .time = traceStepTime});
    } else if (curId <= maxId()) {
        // step(i) leaves curId at i + 2. In "1", with 16 points, the end of the first stroke gives
        // 12 and is logged; the end of the last gives 17 and isn't.
        game.engine.log(fmt::format("{}--------", curId));
    }
}

void TraceObject::discard() {
    // The writing stops before the group goes, since step works on its children.
    writing_.value_or(Action{}).cancel();
    writing_ = Action::never();
    Group::discard();
}

} // namespace wavora
