/*
 * Runs the entrances, exits and idle motions of scene objects, and reads and writes JSON files.
 * Entrances and exits are coroutines that note the object's place or scale, animate it, and leave
 * it there again with only its alpha changed. They pass through run, which stops the object's
 * earlier animations and starts the new one in Global's viewTrans, so that cancelling that list
 * ends it. An idle motion is kept in the object's own tranid, one at a time.
 */
#include "common/func.hpp"

#include "common/global.hpp"
#include "engine/engine.hpp"

#include <nlohmann/json.hpp>

#include <cctype>

namespace wavora {

namespace {

/// The two-stage animations go between a far scale and one a little beyond the object's own.
struct Zoom {
    double farScale;
    double overshoot;
    Millis time;
};

// An object of scale 1 goes from 0.001 to 1.1 in a third of 200 ms and settles at 1 in a seventh,
// about 95 ms in all. farScale is used as it stands, while overshoot is added to the object's own
// scale: at 0.5 the path is 0.001, 0.6, 0.5.
constexpr Zoom popZoom{.farScale = 0.001, .overshoot = 0.1, .time = 200ms};
// The negative overshoot turns on the small side: 2, 0.9, 1 on the way in and 1, 0.9, 2 on the way
// out.
constexpr Zoom doubleZoom{.farScale = 2, .overshoot = -0.1, .time = 400ms};

/// Where an object comes from, for each unit of distance.
Point origin(Show name) {
    // y grows downwards, so above is -1. A fade gets the zero vector, which glide takes as no
    // movement.
    switch (name) {
    case Show::fromAbove: return {0, -1};
    case Show::fromBelow: return {0, 1};
    case Show::fromLeft: return {-1, 0};
    case Show::fromRight: return {1, 0};
    default: return {};
    }
}

Point destination(Hide name) {
    switch (name) {
    case Hide::rise: return {0, -1};
    case Hide::sink: return {0, 1};
    case Hide::toRight: return {1, 0};
    case Hide::toLeft: return {-1, 0};
    default: return {};
    }
}

/// Moves only along the axis of `direction`, so that a fade leaves the place to a bob.
template <typename Name>
Tween glide(const AnimationOptions<Name>& options, Point direction, Point to, double alpha) {
    Tween tween{
        .alpha = alpha,
        .time = options.time.value_or(300ms),
        .easing = options.easing.value_or(options.name == Name::fade ? Easing::inOutQuad : Easing::inOutExpo)};
    if (direction.x != 0) {
        tween.x = to.x;
    }
    if (direction.y != 0) {
        tween.y = to.y;
    }
    return tween;
}

// The parameters are taken by value so that the coroutine has its own copies after the caller has
// returned.
Task glideIn(Ref<Node> object, AnimationOptions<Show> options) {
    // Where the object stands now is where it comes to rest. With fromLeft and a len of 50, an
    // object at x 100 jumps to 50 and glides back to 100.
    const Point place = object->position();
    const Point direction = origin(options.name);
    object->alpha = options.alpha.value_or(0);
    object->moveTo(place.x + direction.x * options.len, place.y + direction.y * options.len);
    co_await object->animate(glide(options, direction, place, 1));
}

Task glideOut(Ref<Node> object, AnimationOptions<Hide> options) {
    const Point place = object->position();
    const Point direction = destination(options.name);
    const Point away{place.x + direction.x * options.len, place.y + direction.y * options.len};
    object->alpha = options.alpha.value_or(1);
    co_await object->animate(glide(options, direction, away, 0));
    // Puts the object back while it is transparent, so that a later entrance starts from the right
    // place. A fade never left it, and a reset would undo any move made meanwhile.
    if (options.name != Hide::fade) {
        object->moveTo(place);
    }
}

Task zoomIn(Ref<Node> object, AnimationOptions<Show> options) {
    const bool isPop = options.name == Show::pop;
    const Zoom zoom = isPop ? popZoom : doubleZoom;
    const Millis time = options.time.value_or(zoom.time);
    // Notes the object's own scale and sets the far one in a single step. The noted value is what
    // the last stage returns to.
    const double xScale = std::exchange(object->xScale, options.xScale.value_or(zoom.farScale));
    const double yScale = std::exchange(object->yScale, options.yScale.value_or(zoom.farScale));
    // A pop can start opaque, as at 0.001 it is too small to see, but a shrink starts at double
    // size and has to fade in.
    object->alpha = options.alpha.value_or(isPop ? 1 : 0);
    co_await object->animate({.xScale = xScale + zoom.overshoot,
                              .yScale = yScale + zoom.overshoot,
                              .alpha = 1,
                              .time = time / 3,
                              .easing = Easing::outQuad});
    co_await object->animate({.xScale = xScale, .yScale = yScale, .time = time / 7, .easing = Easing::inQuad});
}

Task zoomOut(Ref<Node> object, AnimationOptions<Hide> options) {
    const Zoom zoom = options.name == Hide::pop ? popZoom : doubleZoom;
    const Millis time = options.time.value_or(zoom.time);
    const double xScale = object->xScale;
    const double yScale = object->yScale;
    object->alpha = options.alpha.value_or(1);
    co_await object->animate({.xScale = xScale + zoom.overshoot,
                              .yScale = yScale + zoom.overshoot,
                              .time = time / 7,
                              .easing = Easing::outQuad});
    co_await object->animate({.xScale = options.xScale.value_or(zoom.farScale),
                              .yScale = options.yScale.value_or(zoom.farScale),
                              .alpha = options.alpha.value_or(0),
                              .time = time / 3,
                              .easing = Easing::inQuad});
    // Comes before the scale is restored, or an object that options.alpha left visible would flash
    // up at its own size. The scale must be restored because zoomIn takes whatever scale it finds
    // as the object's own.
    object->alpha = 0;
    object->xScale = xScale;
    object->yScale = yScale;
}

Task swayForEver(Ref<Node> object, Point by, Millis leg) {
    // The direction turns after each leg, so {0, 4} goes 4 down, 4 up and so on. The loop has no
    // exit and runs until it is cancelled.
    for (;; by = Point{} - by) {
        Tween tween{.time = leg, .easing = Easing::inOutQuad};
        // Moves on one axis, with x first if both are given. The target is worked out from the
        // coordinate at the start of the leg, so a sway carries on from wherever the object has
        // been put.
        if (by.x != 0) {
            tween.x = object->x + by.x;
        } else {
            tween.y = object->y + by.y;
        }
        co_await object->animate(tween);
    }
}

} // namespace

void Func::ScalseObj(const Ref<Node>& object) const {
    const Point scale = engine_.stage.contentScale();
    // With factors 0.5 and 0.4, yScale is multiplied by 0.8 and xScale stays. Equal factors
    // multiply by 1.
    if (scale.x > scale.y) {
        object->yScale *= scale.y / scale.x;
    } else {
        object->xScale *= scale.x / scale.y;
    }
}

Action Func::AnimationShow(const Ref<Node>& object, const AnimationOptions<Show>& options) {
    // Relies on the order of Show: the values below pop glide, pop and those after it zoom. A new
    // glide has to be placed before pop, and the same goes for Hide.
    return run(object, options.name < Show::pop ? glideIn(object, options) : zoomIn(object, options));
}

Action Func::AnimationHide(const Ref<Node>& object, const AnimationOptions<Hide>& options) {
    return run(object, options.name < Hide::pop ? glideOut(object, options) : zoomOut(object, options));
}

Action Func::run(const Ref<Node>& object, Task animation) {
    if (!object) {
        engine_.log("Obj not found");
        return Action::never();
    }
    // An animation still under way would pull at the same properties as the new one.
    object->cancelAnimations();
    return std::move(animation).start(global_.viewTrans);
}

void Func::effect(const Ref<Node>& object) {
    sway(object, {0, 4}, 350ms);
}

void Func::myEffect(const Ref<Node>& object) {
    sway(object, {15, 0}, 150ms);
}

/// Each object gets a pace of its own, so that neighbours don't move in step.
void Func::sway(const Ref<Node>& object, Point by, Millis shortestLeg) {
    // A shortest leg of 350 ms and a draw of 5 give 400 ms.
    const Millis leg = shortestLeg + 10ms * engine_.random.between(0, 11);
    // A second call thus replaces the running motion instead of adding to it.
    object->tranid.cancel();
    object->tranid = swayForEver(object, by, leg).start();
}

bool Func::saveTableToFile(const nlohmann::json& table, const std::string& fileName) const {
    // Written compactly. Invalid UTF-8 in a string becomes the replacement character, where the
    // default handler would throw.
    return engine_.documents.save(fileName,
                                  table.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

nlohmann::json Func::loadTableFromFile(const std::string& fileName, std::size_t longest) const {
    const auto text = engine_.documents.read(fileName, longest);
    if (!text) {
        engine_.log(fileName + " File not found");
    }
    return decodeJson(text.value_or(""));
}

bool Func::isVowel(const Names& vowels, std::string_view letter) {
    // std::tolower is undefined for most negative values, which a plain char can hold, hence the
    // unsigned parameter.
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    return std::ranges::any_of(
        vowels, [&](const std::string& vowel) { return std::ranges::equal(vowel, letter, {}, lower, lower); });
}

// [[1]] is deeper than 1 level but not deeper than 2, and an empty list isn't deeper than 0.
bool isDeeperThan(const nlohmann::json& value, int levels) {
    const auto isTooDeep = [levels](const auto& member) {
        return levels == 0 || isDeeperThan(member, levels - 1);
    };
    // The library iterates a plain number or string as a list of itself, so without the first test
    // such a value would count as nested.
    return value.is_structured() && std::any_of(value.begin(), value.end(), isTooDeep);
}

nlohmann::json decodeJson(const std::string& text) {
    // The parser's own callback could tell the depth, but with one it takes quadratic time over a long list.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    // The parser was told not to throw, so bad text shows as a discarded value. A text of just
    // null gives the same result as a failure, and callers can't tell the two apart.
    if (value.is_discarded() || isDeeperThan(value, deepestJson)) {
        return nullptr;
    }
    return value;
}

} // namespace wavora
