#pragma once

#include "engine/display.hpp"
#include "engine/signal.hpp"

#include <map>
#include <set>

namespace wavora {

class Clock;

/// The root of everything on the screen. It shares pictures by path, hands each touch to the object
/// it is meant for, and says what there is to draw.
class Stage {
public:
    Stage(Clock& gameClock, Graphics& device);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Clock& clock;
    Graphics& graphics;

    const Ref<Group> root;
    const Ref<Group> sceneLayer; ///< The scenes' views.
    const Ref<Group> top;        ///< What outlives a scene, and is drawn above them all.
    const Ref<Group> alertLayer;

    /// Without it, further fingers are ignored while one is down.
    bool isMultitouch = false;
    Signal<std::string> pictureMissing;

    /// Null when it can't be loaded.
    std::shared_ptr<const Picture> loadPicture(const std::string& path);
    /// A file from outside the game, as `Graphics::decodeForeign` has it. While the picture is held,
    /// images of that path show it, and asking again for the same box decodes nothing.
    Action decodeForeign(const std::string& file, std::optional<Size> shownWithin,
                         Graphics::PictureListener onDecoded);
    /// Content units for each screen pixel, across and down.
    Point contentScale() const;

    /// A finger's events go to the object that has its focus. Without one they go to the front-most
    /// showing shape under the finger, up through its groups and on to those behind, until one is handled.
    void dispatch(const TouchEvent& event);
    /// The objects with a handler that a touch at `point` would be offered to, in that order.
    std::vector<Ref<Node>> listenersAt(Point point) const;
    /// Cancels the touches under way, and ignores what is left of them.
    void cancelTouches();

    Ref<Node> focus(int finger) const;
    void setFocus(int finger, const Ref<Node>& node);

    /// Replaces the content of `list`, which can so keep its memory from frame to frame.
    void draw(DrawList& list) const;

    std::size_t objectCount() const;
    std::size_t pictureCount() const;

private:
    /// A picture in use, with the box it was decoded for if it comes from outside.
    struct Held {
        std::weak_ptr<const Picture> picture;
        std::optional<Size> box;
    };

    /// Drops the pictures that nobody uses any more.
    void forgetUnused();

    std::map<std::string, Held> pictures_;
    std::set<int> fingersDown_;
    std::map<int, Ref<Node>> focus_;
};

/// Calls the object's touch handler, which is free to replace itself or remove the object.
bool sendTouch(const Ref<Node>& node, const TouchEvent& event);

} // namespace wavora
