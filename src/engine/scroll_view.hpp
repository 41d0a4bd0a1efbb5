#pragma once

#include "engine/display.hpp"

namespace wavora {

/// A window, around its centre, on content that a finger drags sideways as far as the content reaches.
///
/// A touch that something in the content claims never scrolls. One that is let through does, and the
/// objects that let it through then see it cancelled, or ended if the finger never really moved.
class ScrollView final : public Group {
public:
    ScrollView(Stage& stage, Size size);

    /// Its origin is the window's top left corner while nothing has been scrolled.
    Ref<Group> content;

    double scrolled() const { return -content->x - size_.width / 2; }
    void scrollTo(double distance);

private:
    struct Drag {
        int finger = 0;
        double fromX = 0;
        double scrolledBefore = 0;
        bool isScrolling = false;
        std::vector<Ref<Node>> touched; ///< What lay under the finger, and still waits for it to lift.
    };

    bool onTouch(const TouchEvent& event);
    void begin(const TouchEvent& event);
    void follow(const TouchEvent& event);
    void passOn(const TouchEvent& event);

    Size size_;
    Ref<Rect> surface_; ///< Behind the content, so that it is offered a touch last.
    Drag drag_;
};

} // namespace wavora
