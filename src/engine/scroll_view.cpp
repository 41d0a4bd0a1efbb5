/*
 * Scrolls a group sideways behind a fixed clip while still letting its contents be tapped. A clear
 * surface takes the focus when a finger goes down, and the listeners under the finger are noted.
 * If the finger lifts close to where it started, they get that event; once it strays further they
 * are cancelled and the content follows it instead.
 */
#include "engine/scroll_view.hpp"

#include "engine/stage.hpp"

#include <cmath>
#include <utility>

namespace wavora {

namespace {

/// A finger that stays within this many units of where it went down is tapping.
constexpr double tapSlop = 10;

} // namespace

ScrollView::ScrollView(Stage& stage, Size size)
    : Group(stage), size_(size), surface_(addRect(size, {.fill = Colour::clear()})) {
    clip = surface_->box();
    content = addGroup();
    content->moveTo(clip->left, clip->top);
    surface_->touch = [this](const TouchEvent& event) { return onTouch(event); };
}

void ScrollView::scrollTo(double distance) {
    // Content narrower than the view can't scroll, and `clamp` needs an upper limit of at least 0.
    // With a width of 400 and content up to 1000 the limit is 600, so a distance of 700 sets x to
    // -800.
    const double furthest = std::max(0.0, content->bounds({}).value_or(Box{}).right - size_.width);
    content->x = -size_.width / 2 - std::clamp(distance, 0.0, furthest);
}

bool ScrollView::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        begin(event);
    } else if (event.finger == drag_.finger && surface_->isFocus(event.finger)) {
        if (event.phase != TouchPhase::cancelled) {
            follow(event);
        }
        if (event.isLift()) {
            passOn(event);
        }
    }
    return true;
}

/// A second finger takes over from the first.
void ScrollView::begin(const TouchEvent& event) {
    passOn({.phase = TouchPhase::cancelled, .finger = drag_.finger});
    std::vector<Ref<Node>> touched = stage().listenersAt(event.at);
    // Drops the surface and whatever is listed after it, so the surface is never sent its own
    // events.
    touched.erase(std::ranges::find(touched, surface_.get(), &Ref<Node>::get), touched.end());
    drag_ = {.finger = event.finger, .fromX = event.at.x, .scrolledBefore = scrolled(), .touched = touched};
    surface_->takeFocus(event.finger);
}

void ScrollView::follow(const TouchEvent& event) {
    const double moved = event.at.x - drag_.fromX;
    // Once scrolling has begun it stays on, even if the finger returns to its start.
    drag_.isScrolling = drag_.isScrolling || std::abs(moved) > tapSlop;
    if (drag_.isScrolling) {
        passOn({.phase = TouchPhase::cancelled, .finger = event.finger});
        // The finger moves in screen units, so at a scale of 2 a drag of 40 scrolls by 20.
        scrollTo(drag_.scrolledBefore - moved / toScreen().a);
    }
}

void ScrollView::passOn(const TouchEvent& event) {
    // The list is emptied before anyone is told, so later calls in the same drag reach nobody
    // twice.
    for (const Ref<Node>& node : std::exchange(drag_.touched, {})) {
        // A lift outside a listener's box reaches it as a cancellation.
        const bool isOnIt = node->contentBounds().contains(event.at);
        sendTouch(node, {isOnIt ? event.phase : TouchPhase::cancelled, event.at, event.finger});
    }
}

} // namespace wavora
