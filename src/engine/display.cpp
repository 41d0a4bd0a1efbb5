/*
 * Implements the tree of things on the stage: groups hold their children by `Ref`, and shapes take
 * their box from `size` and `anchor`. Sprites work out their frame from the clock when asked, so
 * nothing has to tick them. `discard` lets go of pictures, callbacks or children before the base
 * class does its part. Buttons and the two touch helpers work by setting a node's `touch`
 * function.
 */
#include "engine/display.hpp"

#include "engine/clock.hpp"
#include "engine/stage.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace wavora {

namespace {

/// Calls a copy, because a button's action may well remove the button.
void callCopy(const Callback& callback) {
    if (callback) {
        Callback{callback}();
    }
}

} // namespace

Box Shape::box() const {
    // The anchor is the point of the shape that lies at 0: with an anchor of 0.5 and a width of
    // 100 the box runs from -50 to 50.
    const double left = -anchor.x * size.width;
    const double top = -anchor.y * size.height;
    return {left, top, left + size.width, top + size.height};
}

Image::Image(Stage& stage, const std::string& path) : Shape(stage), picture_(stage.loadPicture(path)) {
    if (picture_) {
        size = picture_->size;
    }
}

std::optional<Look> Image::look() const {
    if (!picture_) {
        return std::nullopt;
    }
    // Takes the picture's own size and not `size`, so a resized image still shows all of it.
    return PictureLook{picture_.get(), {0, 0, picture_->size.width, picture_->size.height}};
}

void Image::discard() {
    picture_.reset();
    Shape::discard();
}

Sprite::Sprite(Stage& stage, const std::string& path, Size frameSize, std::vector<Sequence> sequences)
    : Image(stage, path), frameSize_(frameSize), sequences_(std::move(sequences)) {
    size = frameSize;
    if (sequences_.empty()) {
        // Keeps `sequences_[current_]` valid for a sprite that was given no sequences.
        sequences_.emplace_back();
    }
}

void Sprite::play() {
    if (isRemoved()) {
        return;
    }
    const Sequence& sequence = sequences_[current_];
    // A sequence that has run out its loops starts over, and one that was paused goes on where it
    // stood. With a `loopCount` of 0 it never runs out.
    const bool isOver = sequence.loopCount > 0 && elapsed() >= sequence.loopCount * sequence.time;
    playedBefore_ = isOver ? Millis{} : elapsed();
    playingSince_ = stage().clock.now();
}

void Sprite::pause() {
    playedBefore_ = elapsed();
    playingSince_.reset();
}

void Sprite::setSequence(std::string_view name) {
    // A known name leaves the sprite paused at the start of that sequence until `play`; an unknown
    // one changes nothing.
    const auto found = std::ranges::find(sequences_, name, &Sequence::name);
    if (found != sequences_.end()) {
        current_ = static_cast<std::size_t>(found - sequences_.begin());
        playedBefore_ = {};
        playingSince_.reset();
    }
}

Millis Sprite::elapsed() const {
    return playingSince_ ? playedBefore_ + (stage().clock.now() - *playingSince_) : playedBefore_;
}

int Sprite::frame() const {
    const Sequence& sequence = sequences_[current_];
    const double passes = sequence.time > 0ms ? elapsed() / sequence.time : 0;
    if (sequence.loopCount > 0 && passes >= sequence.loopCount) {
        return sequence.frames.back();
    }
    const std::size_t count = sequence.frames.size();
    // With 4 frames and a time of 1000 ms, 1600 ms make 1.6 passes, so 6 whole frames have gone by
    // and 6 % 4 picks index 2. `frames` must not be empty.
    return sequence.frames[static_cast<std::size_t>(passes * static_cast<double>(count)) % count];
}

std::optional<Look> Sprite::look() const {
    if (!picture_) {
        return std::nullopt;
    }
    const int columns = std::max(1, static_cast<int>(picture_->size.width / frameSize_.width));
    // Frames count from 1, row by row. In a sheet of 4 columns frame 6 becomes 5, which is row 1,
    // column 1, both from 0.
    const auto [row, column] = std::div(frame() - 1, columns);
    const double left = column * frameSize_.width;
    const double top = row * frameSize_.height;
    return PictureLook{picture_.get(), {left, top, left + frameSize_.width, top + frameSize_.height}};
}

void Sprite::discard() {
    // Stops the time first, so that `elapsed` no longer needs the stage's clock once the sprite is
    // removed.
    pause();
    Image::discard();
}

Text::Text(Stage& stage, std::string text, const TextStyle& style) : Shape(stage), style_(style) {
    setText(std::move(text));
}

void Text::setText(std::string text) {
    if (!isRemoved()) {
        text_ = std::move(text);
        size = stage().graphics.measureText(text_, style_);
    }
}

Rect::Rect(Stage& stage, Size extent, const RectLook& initialStyle) : Shape(stage), style(initialStyle) {
    size = extent;
}

Ref<Group> Group::addGroup() {
    return add<Group>();
}

Ref<Image> Group::addImage(const std::string& path, double scale) {
    auto child = add<Image>(path);
    child->setScale(scale);
    return child;
}

Ref<Sprite> Group::addSprite(const std::string& path, Size frameSize, std::vector<Sequence> sequences) {
    return add<Sprite>(path, frameSize, std::move(sequences));
}

Ref<Text> Group::addText(std::string text, const TextStyle& style, Colour colour) {
    auto child = add<Text>(std::move(text), style);
    child->tint = colour;
    return child;
}

Ref<Rect> Group::addRect(Size size, const RectLook& style) {
    return add<Rect>(size, style);
}

Ref<Rect> Group::addLine(Point from, Point to, double thickness, Colour colour) {
    const Point along = to - from;
    auto line = addRect({std::hypot(along.x, along.y), thickness}, {.fill = colour});
    // Puts the line's start at `from`, so that it turns about that end. From (0, 0) to (30, 40) it
    // is 50 long and turned by about 53 degrees.
    line->anchor.x = 0;
    line->moveTo(from);
    line->rotation = std::atan2(along.y, along.x) * 180 / std::numbers::pi;
    return line;
}

void Group::insert(const Ref<Node>& child) {
    if (!child) {
        return;
    }
    if (isRemoved()) {
        child.remove();
        return;
    }
    Ref<Node> held = child; // `child` may be an entry of the list that it is about to leave.
    // Inserting a child again moves it to the end of the list, even within the same group.
    if (held->parent_ != nullptr) {
        held->parent_->detach(*held);
    }
    held->parent_ = this;
    children_.push_back(std::move(held));
}

void Group::detach(Node& child) {
    // The child isn't discarded here, so it can join another group.
    child.parent_ = nullptr;
    std::erase_if(children_, [&child](const Ref<Node>& held) { return held.get() == &child; });
}

void Group::removeChildren() {
    // The list is emptied before the first `discard`, so code that runs during one can't disturb
    // the loop.
    for (const Ref<Node>& child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        child->discard();
    }
}

void Group::centreOnChildren() {
    // Measured once: children added later don't shift the pivot.
    pivot_ = bounds({}).value_or(Box{}).centre();
}

std::optional<Box> Group::bounds(const Affine& transform) const {
    std::optional<Box> all;
    for (const Ref<Node>& child : children_) {
        // Carries the transform down, so nested groups are measured in the caller's space. The
        // result is empty if no child has bounds.
        if (const auto box = child->bounds(transform * child->toParent())) {
            all = all ? all->united(*box) : *box;
        }
    }
    return all;
}

void Group::discard() {
    removeChildren();
    Node::discard();
}

Button::Button(Stage& stage, const std::string& normal, const std::string& pressed)
    : Group(stage), normal_(addImage(normal)), pressed_(addImage(pressed)) {
    showPressed(false);
    touch = [this](const TouchEvent& event) { return onTouch(event); };
}

void Button::resize(Size size) {
    normal_->size = pressed_->size = size;
}

bool Button::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        takeFocus(event.finger);
        showPressed(true);
        callCopy(onPress);
    } else if (isFocus(event.finger)) {
        const bool isInside = contentBounds().contains(event.at);
        showPressed(isInside && !event.isLift());
        if (event.isLift()) {
            // The focus goes back before `onRelease` runs, as that may remove the button. A lift
            // outside, or one that isn't `ended`, calls nothing.
            releaseFocus(event.finger);
        }
        if (event.phase == TouchPhase::ended && isInside) {
            callCopy(onRelease);
        }
    }
    return true;
}

void Button::showPressed(bool isPressed) {
    normal_->isVisible = !isPressed;
    pressed_->isVisible = isPressed;
}

void Button::discard() {
    // A callback may hold a reference to this button, and dropping it breaks the circle.
    onPress = nullptr;
    onRelease = nullptr;
    Group::discard();
}

void onTap(const Ref<Node>& node, std::function<bool()> isOpen, Callback onTap) {
    // `self` is a plain pointer, since a `Ref` stored in the node's own `touch` would keep the
    // node alive. `isOpen` must allow the tap both when the finger lands and when it lifts.
    node->touch = [self = node.get(), isOpen = std::move(isOpen),
                   onTap = std::move(onTap)](const TouchEvent& event) {
        if (event.phase == TouchPhase::began && isOpen()) {
            self->takeFocus(event.finger);
        } else if (event.isLift() && self->isFocus(event.finger)) {
            self->releaseFocus(event.finger);
            if (event.phase == TouchPhase::ended && isOpen() && self->contentBounds().contains(event.at)) {
                onTap();
            }
        }
        return true;
    };
}

void onTouchEnded(const Ref<Node>& node, Callback action) {
    node->touch = [action = std::move(action)](const TouchEvent& event) {
        // Checks neither focus nor position: any ended touch that is passed to the node runs the
        // action.
        if (event.phase == TouchPhase::ended) {
            action();
        }
        return true;
    };
}

} // namespace wavora
