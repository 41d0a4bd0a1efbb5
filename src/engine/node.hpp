#pragma once

#include "engine/action.hpp"
#include "engine/geometry.hpp"
#include "engine/input.hpp"
#include "engine/tween.hpp"

#include <concepts>

namespace wavora {

class Group;
class Stage;
struct Picture;

/// A handle on a display object, which only its parent owns. Once the object has been removed the
/// handle tests false, and what it still points to is a husk: reading and writing it is harmless.
template <typename T>
class Ref {
public:
    Ref() = default;
    explicit Ref(std::shared_ptr<T> object) : object_(std::move(object)) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : object_(other.object_) {}

    explicit operator bool() const { return object_ && !object_->isRemoved(); }
    T* operator->() const { return object_.get(); }
    T& operator*() const { return *object_; }
    T* get() const { return object_.get(); }

    /// Removes the object, if there is one.
    void remove() const {
        if (object_) {
            object_->remove();
        }
    }

    template <typename Other>
    bool operator==(const Ref<Other>& other) const {
        return get() == other.get();
    }

private:
    template <typename>
    friend class Ref;

    std::shared_ptr<T> object_;
};

/// Lets an object show only where a picture is opaque. Placed in the object's own coordinates.
struct Mask {
    std::shared_ptr<const Picture> picture;
    double x = 0;
    double y = 0;
    double scale = 1;
};

/// Returns whether the touch was handled, so that nothing behind the object sees it.
using TouchHandler = std::function<bool(const TouchEvent&)>;

/// A display object: something with a place in its parent group, which can be animated and touched.
/// Groups make them (`Group::addImage` and the like) and own them.
class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(Stage& stage);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0; ///< Degrees, clockwise.
    double alpha = 1;
    bool isVisible = true;
    Colour tint; ///< Multiplies all four channels, a group's children too.
    Mask mask;
    TouchHandler touch;
    Action tranid; ///< Its endless idle motion, if it has been given one.

    Point position() const { return {x, y}; }
    void moveTo(Point place);
    void moveTo(double toX, double toY) { moveTo({toX, toY}); }
    void setScale(double scale) { xScale = yScale = scale; }

    /// Its size before its own scale.
    double width() const;
    double height() const;
    /// Its box on the screen. Hidden and transparent children count; an empty group has size 0.
    Box contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }

    Affine toParent() const;
    Affine toScreen() const;
    /// Whether it and all its groups are visible and not wholly transparent.
    bool isShowing() const;

    /// Animations run on hidden objects too, and end with their object.
    Action animate(const Tween& tween);
    /// Fades out and in again once a `period`, until it is cancelled.
    Action blink(Millis period);
    /// Leaves the values where they are, calls nothing back and spares the children.
    void cancelAnimations() { animations_.cancel(); }

    /// From now until the finger lifts its events come here, wherever it goes and however this looks.
    void takeFocus(int finger);
    void releaseFocus(int finger);
    bool isFocus(int finger) const;

    Group* parent() const { return parent_; }
    void toFront();
    void remove();
    bool isRemoved() const { return isRemoved_; }

    /// The box around it after `transform` has been applied to its own coordinates; none when it is empty.
    virtual std::optional<Box> bounds(const Affine& transform) const = 0;

protected:
    /// Only for an object that has not been removed.
    Stage& stage() const { return *stage_; }
    /// Lets go of everything but its measurements.
    virtual void discard();

    /// The point of its own coordinates that lies at (x, y), and about which it scales and turns.
    Point pivot_;

private:
    friend class Group;

    Stage* stage_;
    Group* parent_ = nullptr;
    bool isRemoved_ = false;
    ActionList animations_;
};

} // namespace wavora
