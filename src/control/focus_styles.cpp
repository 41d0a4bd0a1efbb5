/*
 * Draws the focus mark and takes it off again. `redraw` first removes the old cursor and frame,
 * then sets every object in the list to its resting or focused state, and last adds the mark to
 * the focused one. The records in `rests_` are what all of this is measured from: lifts, pulses
 * and restored values come from them and not from the object's present state, so redrawing
 * repeatedly adds nothing up.
 */
#include "control/focus_styles.hpp"

#include "engine/task.hpp"

namespace wavora {

namespace {

constexpr double pulseScale = 1.1;
constexpr double pulseAlpha = 0.5;
constexpr Millis pulseLeg = 500ms;
constexpr double frameScale = 1.1;
constexpr double lift = 20;
constexpr Colour focusTint = Colour::bytes(255, 174, 0);
constexpr RectLook outline{
    .fill = Colour::clear(), .stroke = {1, 0, 0, 1}, .strokeWidth = 5, .cornerRadius = 10};

// Never finishes by itself, so whoever starts it must keep the action and cancel it. The
// parameters are taken by value because the coroutine goes on after the caller's own variables are
// gone.
Task pulseForEver(Ref<Node> object, Tween peak, Tween back) {
    for (;;) {
        co_await object->animate(peak);
        co_await object->animate(back);
    }
}

// A model that is not a `Shape`, such as a group, has no anchor to copy, and the shape then keeps
// its own.
void placeLike(Shape& shape, const Node& model) {
    shape.moveTo(model.position());
    if (const auto* anchored = dynamic_cast<const Shape*>(&model)) {
        shape.anchor = anchored->anchor;
    }
}

// Borrows the range check of `FocusList::at`, so a `dataView` shorter than the list gives an empty
// reference, which `decorate` skips.
Ref<Node> companion(const FocusList& list, int position) {
    return FocusList{.button = list.dataView}.at(position);
}

/// Whether the yellow of a focus frame in `box` lies wholly on the screen; the dark edge around it may be
/// cut. The frame picture is 431 by 372, and its yellow begins 6.5 of those units within its edge.
bool isRingOnScreen(const Box& box) {
    // The margin grows with the box: at 431 wide it is 6.5, so a left edge of -6 still passes, and
    // at 862 wide it is 13.
    const double x = box.width() * 6.5 / 431;
    const double y = box.height() * 6.5 / 372;
    return box.left >= -x && box.top >= -y && box.right <= screenWidth + x && box.bottom <= screenHeight + y;
}

} // namespace

FocusDecoration::FocusDecoration(Group& top) : cursor_(top.addImage("control/cursor.png", 0.5)) {
    cursor_->rotation = 90;
    hideCursor();
}

void FocusDecoration::redraw(const FocusList& list, FocusStyle style) {
    hideCursor();
    frame_.remove();
    rests_.remove_if([](const Rest& record) { return !record.object; });

    if (style == FocusStyle::overlay) {
        tintMenu(list);
    }
    // The objects without the focus are visited too, since that is what stops the pulse or undoes
    // the lift of the one that has just lost it.
    for (int position = 1; position <= list.size(); ++position) {
        decorate(list.at(position), style, position == list.focusIndex);
        if (style == FocusStyle::moveUp) {
            decorate(companion(list, position), style, position == list.focusIndex);
        }
    }
    if (const Ref<Node> focused = list.focused()) {
        mark(focused, style);
    }
}

// Only the object at the list's present `focusIndex` is put back, so call this before moving the
// index.
void FocusDecoration::clear(const FocusList& list, FocusStyle style) {
    hideCursor();
    frame_.remove();
    decorate(list.focused(), style, false);
    if (style == FocusStyle::moveUp) {
        decorate(companion(list, list.focusIndex), style, false);
    }
}

// The first call for an object records its values, so it must be in its normal state by then.
// `rests_` is a `std::list`, in which the returned reference stays valid as other records are
// added or removed.
FocusDecoration::Rest& FocusDecoration::rest(const Ref<Node>& object) {
    const auto found = std::ranges::find(rests_, object, &Rest::object);
    if (found != rests_.end()) {
        return *found;
    }
    return rests_.emplace_back(Rest{object, object->xScale, object->yScale, object->alpha, object->y});
}

/// What a style does to the object itself.
void FocusDecoration::decorate(const Ref<Node>& object, FocusStyle style, bool isFocused) {
    if (!object) {
        return;
    }
    if (style == FocusStyle::moveUp) {
        // Counted from the resting height: an object resting at 300 goes to 280, and stays at 280
        // however often it is redrawn.
        object->y = rest(object).y - (isFocused ? lift : 0);
    } else if (style == FocusStyle::zoom || style == FocusStyle::zoom2 || style == FocusStyle::fade) {
        if (isFocused) {
            startPulse(object, style);
        } else {
            stopPulse(object, style);
        }
    }
}

void FocusDecoration::startPulse(const Ref<Node>& object, FocusStyle style) {
    Rest& record = rest(object);
    // A running pulse goes on undisturbed, or each redraw would start its beat afresh. One that
    // the scene has cancelled is still set but no longer running, and is started again.
    if (record.pulse && record.pulse->isRunning()) {
        return;
    }
    const auto scaled = [&record](double by) {
        return Tween{.xScale = record.xScale * by, .yScale = record.yScale * by, .time = pulseLeg};
    };
    const auto faded = [](double alpha) { return Tween{.alpha = alpha, .time = pulseLeg}; };
    record.pulse = style == FocusStyle::fade
                       ? pulseForEver(object, faded(pulseAlpha), faded(record.alpha)).start()
                       : pulseForEver(object, scaled(pulseScale), scaled(1)).start();
}

void FocusDecoration::stopPulse(const Ref<Node>& object, FocusStyle style) {
    Rest& record = rest(object);
    // Without a pulse of its own the object is left alone, so a scale or alpha set elsewhere
    // survives.
    if (!record.pulse) {
        return;
    }
    record.pulse->cancel();
    record.pulse.reset();
    // Cancelling may catch the object halfway through a beat, so the values that this style
    // animates are set back by hand.
    if (style == FocusStyle::fade) {
        object->alpha = record.alpha;
    } else {
        object->xScale = record.xScale;
        object->yScale = record.yScale;
    }
}

/// What a style adds to the screen.
void FocusDecoration::mark(const Ref<Node>& object, FocusStyle style) {
    // Measured inside its group, where the mark goes, so that the aspect correction acts on both alike.
    const Box bounds = object->bounds(object->toParent()).value_or(Box{});
    if (style == FocusStyle::zoom) {
        // An object that a step has left swollen is about to pulse back, and the frame would stay too large.
        const double peak = rest(object).xScale * pulseScale;
        // With a resting scale of 1 the peak is 1.1. An object 100 wide at rest but now at scale
        // 1.32 measures 132, and the factor 1.1 * 1.1 / 1.32 makes the frame 121, as it would be
        // at the peak. A resting scale of zero or less leaves the plain factor of 1.1.
        const double scale = frameScale * (object->xScale > peak && peak > 0 ? peak / object->xScale : 1);
        const auto addFrame = [&](const char* picture) {
            frame_ = object->parent()->addImage(picture);
            frame_->size = {bounds.width() * scale, bounds.height() * scale};
            placeLike(*frame_, *object);
        };
        // The frame has to be in place before its bounds on the screen can be tested, so the outer
        // picture is added first and replaced if it does not fit.
        addFrame("control/view_choice2.png");
        // Around an object on the screen's edge the ring would be cut off, so there it is drawn within.
        if (!isRingOnScreen(frame_->contentBounds())) {
            frame_.remove();
            addFrame("control/view_choice2_inside.png");
        }
    } else if (style == FocusStyle::border) {
        frame_ = object->parent()->addRect({bounds.width(), bounds.height()}, outline);
        const auto* group = dynamic_cast<const Group*>(object.get());
        placeLike(*frame_, group != nullptr && group->image ? *group->image : *object);
    } else if (style == FocusStyle::cursor) {
        cursor_->isVisible = true;
        cursor_->moveTo(pointAbove(*object));
    }
}

// An object without a parent is taken to be placed in screen coordinates already.
Point pointAbove(const Node& object, double gap) {
    const Point place =
        object.parent() != nullptr ? object.parent()->toScreen()(object.position()) : object.position();
    return {place.x, place.y - object.contentHeight() / 2 - gap};
}

// With a `focusIndex` of 0 all the objects turn white.
void tintMenu(const FocusList& list) {
    for (int position = 1; position <= list.size(); ++position) {
        if (const Ref<Node> object = list.at(position)) {
            object->tint = position == list.focusIndex ? focusTint : Colour::white();
        }
    }
}

} // namespace wavora
