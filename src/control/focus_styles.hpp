#pragma once

#include "control/focus_list.hpp"
#include "engine/display.hpp"

#include <list>

namespace wavora {

/// The mark on the focused object, in each of the focus styles.
class FocusDecoration {
public:
    /// The cursor is put into `top`, above the scenes.
    explicit FocusDecoration(Group& top);

    void redraw(const FocusList& list, FocusStyle style);
    /// Takes the mark off the focused object. Overlay tints stay.
    void clear(const FocusList& list, FocusStyle style);
    void hideCursor() { cursor_->isVisible = false; }
    /// Puts a pulsing object back at rest.
    void stopPulse(const Ref<Node>& object, FocusStyle style);

private:
    /// How an object was when it was first decorated. Kept, and never renewed, for as long as it
    /// lives.
    struct Rest {
        Ref<Node> object;
        double xScale = 1;
        double yScale = 1;
        double alpha = 1;
        double y = 0;
        std::optional<Action> pulse; ///< Stays set when the scene cancels the object's animations.
    };

    Rest& rest(const Ref<Node>& object);
    void decorate(const Ref<Node>& object, FocusStyle style, bool isFocused);
    void startPulse(const Ref<Node>& object, FocusStyle style);
    void mark(const Ref<Node>& object, FocusStyle style);

    Ref<Image> cursor_;
    Ref<Shape> frame_; ///< The frame or the outline, which lies in the focused object's group.
    std::list<Rest> rests_;
};

/// Tints the focused object of a menu orange and the others white.
void tintMenu(const FocusList& list);

/// Where a pointer above every scene stands to point at an object, whatever group that lies in: half the
/// object's height and `gap` more above its place on the screen.
Point pointAbove(const Node& object, double gap = 0);

} // namespace wavora
