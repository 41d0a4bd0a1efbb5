/*
 * Gives display objects their measurements, animations, touch focus and removal. The way to the
 * screen is multiplied up through the parents on each call and not cached, so a moved or scaled
 * group affects its children at once. The stage's clock runs the animations, but the object holds
 * them in its own list, which ends them when it is removed. The functions here that need the stage
 * first check that the object has not been removed.
 */
#include "engine/node.hpp"

#include "engine/clock.hpp"
#include "engine/display.hpp"
#include "engine/stage.hpp"

#include <cmath>
#include <numbers>

namespace wavora {

Node::Node(Stage& stage) : stage_(&stage) {}

Node::~Node() = default;

void Node::moveTo(Point place) {
    x = place.x;
    y = place.y;
}

double Node::width() const {
    return bounds({}).value_or(Box{}).width();
}

double Node::height() const {
    return bounds({}).value_or(Box{}).height();
}

Box Node::contentBounds() const {
    const Affine transform = toScreen();
    // Something empty still has a place: a box of no size where its own (0, 0) lands.
    return bounds(transform).value_or(transform(Box{}));
}

Affine Node::toParent() const {
    const double radians = rotation * std::numbers::pi / 180;
    const double cos = rotation == 0 ? 1 : std::cos(radians);
    const double sin = rotation == 0 ? 0 : std::sin(radians);
    // The pivot is first moved to the origin, then everything is scaled, turned and placed, so the
    // pivot lands exactly on (x, y). With pivot 5, scale 2 and x 100, its own 5 lands at 100 and 8
    // at 106.
    return Affine{cos * xScale, sin * xScale, -sin * yScale, cos * yScale, x, y} *
           Affine{.dx = -pivot_.x, .dy = -pivot_.y};
}

Affine Node::toScreen() const {
    return parent_ != nullptr ? parent_->toScreen() * toParent() : toParent();
}

bool Node::isShowing() const {
    return !isRemoved_ && isVisible && alpha > 0 && (parent_ == nullptr || parent_->isShowing());
}

Action Node::animate(const Tween& tween) {
    if (isRemoved_) {
        return Action::never();
    }
    struct Track {
        // Points into this object, so the animation must not outlive it; `discard` cancels it.
        double* value;
        double from;
        double to;
    };
    std::vector<Track> tracks;
    const auto track = [&tracks](double& value, std::optional<double> to) {
        // A value the tween leaves out gets no track, so tweens of different values can run side
        // by side.
        if (to) {
            tracks.push_back({&value, value, *to});
        }
    };
    track(x, tween.x);
    track(y, tween.y);
    track(xScale, tween.xScale ? tween.xScale : tween.scale);
    track(yScale, tween.yScale ? tween.yScale : tween.scale);
    track(rotation, tween.rotation);
    track(alpha, tween.alpha);
    track(mask.x, tween.maskX);

    auto update = [tracks = std::move(tracks), time = tween.time, easing = tween.easing](Millis elapsed) {
        // From the end on progress is exactly 1, which lands on the target, and a time of 0 is
        // never divided by.
        const double progress = elapsed < time ? ease(easing, elapsed / time) : 1;
        for (const auto& [value, from, to] : tracks) {
            *value = std::lerp(from, to, progress);
        }
    };
    return animations_.add(stage().clock.during(tween.time, std::move(update)));
}

Action Node::blink(Millis period) {
    if (isRemoved_) {
        return Action::never();
    }
    // Alpha starts at 1, reaches 0 at half the period and climbs back: a quarter of the way
    // through it is 0.5.
    return animations_.add(stage().clock.during(
        forever, [this, period](Millis elapsed) { alpha = std::abs(1 - 2 * std::fmod(elapsed / period, 1)); }));
}

void Node::takeFocus(int finger) {
    if (!isRemoved_) {
        stage().setFocus(finger, Ref(shared_from_this()));
    }
}

void Node::releaseFocus(int finger) {
    // Only its own focus is given up; a finger that another object has taken stays there.
    if (isFocus(finger)) {
        stage().setFocus(finger, {});
    }
}

bool Node::isFocus(int finger) const {
    return !isRemoved_ && stage().focus(finger).get() == this;
}

void Node::toFront() {
    if (parent_ != nullptr) {
        parent_->insert(Ref(shared_from_this()));
    }
}

void Node::remove() {
    // The parent's reference may be the last one, and without this `detach` could destroy the
    // object before `discard` runs.
    const auto keepAlive = shared_from_this();
    if (parent_ != nullptr) {
        parent_->detach(*this);
    }
    discard();
}

void Node::discard() {
    isRemoved_ = true;
    touch = nullptr;
    mask.picture.reset();
    cancelAnimations();
}

} // namespace wavora
