/*
 * Walks the tree of display objects for three purposes: to list what to draw, to find who hears a
 * touch, and to count. Drawing goes back to front and passes transform, tint, clip and mask down
 * by value, while the search for a touch goes front to back. The fingers that are down and the
 * objects in focus decide where a touch event goes. Pictures are held weakly by path, so the cache
 * finds those still in use without keeping them alive.
 */
#include "engine/stage.hpp"

#include "engine/clock.hpp"

namespace wavora {

namespace {

/// What a display object takes over from its groups when it is drawn.
struct Inherited {
    Affine transform;
    Colour tint;
    std::optional<Box> clip;
    std::optional<std::size_t> mask;
};

// The box is centred on the mask's own position: a 100 by 40 picture spans -50 to 50 and -20 to 20
// before scaling. The look borrows the picture by bare pointer, so the item is valid only while
// something else holds the picture.
DrawItem maskItem(const Mask& mask, const Affine& ownerToScreen) {
    const auto [width, height] = mask.picture->size;
    return {.look = PictureLook{mask.picture.get(), {0, 0, width, height}},
            .box = {-width / 2, -height / 2, width / 2, height / 2},
            .transform = ownerToScreen * Affine{mask.scale, 0, 0, mask.scale, mask.x, mask.y}};
}

void collect(const Node& node, Inherited state, DrawList& list) {
    if (!node.isVisible || node.alpha <= 0) {
        return;
    }
    state.transform = state.transform * node.toParent();
    state.tint = state.tint * node.tint;
    state.tint.alpha *= std::min(node.alpha, 1.0);
    if (node.mask.picture) {
        // The index is read before the push, so it names the new entry. It replaces an inherited
        // mask: what lies below this node is cut by the nearest mask alone.
        state.mask = list.masks.size();
        list.masks.push_back(maskItem(node.mask, state.transform));
    }

    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        if (group->clip) {
            state.clip = state.transform(*group->clip).intersected(state.clip.value_or(screenBox));
        }
        for (const Ref<Node>& child : group->children()) {
            collect(*child, state, list);
        }
        return;
    }
    // The cast to a reference throws for a node that is neither a group nor a shape.
    const auto& shape = dynamic_cast<const Shape&>(node);
    const auto look = shape.look();
    if (look && state.transform(shape.box()).overlaps(state.clip.value_or(screenBox))) {
        list.items.push_back({*look, shape.box(), state.transform, state.tint, state.clip, state.mask});
    }
}

void findListeners(Node& node, const Affine& parentToScreen, Point point, std::vector<Ref<Node>>& found) {
    if (!node.isVisible || node.alpha <= 0) {
        return;
    }
    const Affine transform = parentToScreen * node.toParent();
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        if (!group->clip || transform(*group->clip).contains(point)) {
            // Later children are drawn over earlier ones, so going backwards finds the front-most
            // first.
            for (std::size_t i = group->children().size(); i-- > 0;) {
                findListeners(*group->children()[i], transform, point, found);
            }
        }
        return;
    }
    if (const auto box = node.bounds(transform); !box || !box->contains(point)) {
        return;
    }
    // A handler on a group is reached through a shape below it. A group with two shapes under the
    // finger is listed once, at the place of the front one.
    for (Node* listener = &node; listener != nullptr; listener = listener->parent()) {
        if (listener->touch && std::ranges::find(found, listener, &Ref<Node>::get) == found.end()) {
            found.emplace_back(listener->shared_from_this());
        }
    }
}

std::size_t countObjects(const Node& node) {
    std::size_t count = 1;
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (const Ref<Node>& child : group->children()) {
            count += countObjects(*child);
        }
    }
    return count;
}

} // namespace

Stage::Stage(Clock& gameClock, Graphics& device)
    : clock(gameClock), graphics(device), root(std::make_shared<Group>(*this)), sceneLayer(root->addGroup()),
      top(root->addGroup()), alertLayer(root->addGroup()) {}

Stage::~Stage() {
    root.remove();
}

std::shared_ptr<const Picture> Stage::loadPicture(const std::string& path) {
    auto picture = pictures_[path].picture.lock();
    if (!picture) {
        picture = graphics.loadPicture(path);
        forgetUnused();
        pictures_[path] = {picture, std::nullopt};
    }
    if (!picture) {
        pictureMissing.emit(path);
    }
    return picture;
}

Action Stage::decodeForeign(const std::string& file, std::optional<Size> shownWithin,
                            Graphics::PictureListener onDecoded) {
    // Each is decoded with the detail that its box needs, so only the same box may share it.
    const Held& held = pictures_[file];
    if (auto picture = held.picture.lock(); picture && held.box == shownWithin) {
        // A zero wait keeps both paths alike: the caller gets an Action, and the lambda holds the
        // picture until it is handed over.
        return clock.after(
            0ms, [picture = std::move(picture), onDecoded = std::move(onDecoded)] { onDecoded({picture}); });
    }
    return graphics.decodeForeign(
        file, shownWithin,
        [this, file, shownWithin, onDecoded = std::move(onDecoded)](const ForeignPicture& decoded) {
            if (decoded.picture) {
                forgetUnused();
                pictures_[file] = {decoded.picture, shownWithin};
            }
            onDecoded(decoded);
        });
}

void Stage::forgetUnused() {
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.picture.expired(); });
}

Point Stage::contentScale() const {
    const Size pixels = graphics.screenPixels();
    return {screenWidth / pixels.width, screenHeight / pixels.height};
}

void Stage::dispatch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began && (isMultitouch || fingersDown_.empty())) {
        fingersDown_.insert(event.finger);
        // A focus left over from before this touch must not catch it.
        focus_.erase(event.finger);
    }
    if (!fingersDown_.contains(event.finger)) {
        return;
    }
    // Done before any handler runs, so that one calling `cancelTouches` on a lift doesn't have the
    // same finger cancelled again.
    if (event.isLift()) {
        fingersDown_.erase(event.finger);
    }

    if (focus_.contains(event.finger)) {
        sendTouch(focus(event.finger), event);
    } else if (event.phase != TouchPhase::cancelled) {
        // The list is gathered, with references held, before the first handler runs, so handlers
        // may change the tree meanwhile.
        for (const Ref<Node>& listener : listenersAt(event.at)) {
            if (sendTouch(listener, event)) {
                break;
            }
        }
    }
    if (event.isLift()) {
        focus_.erase(event.finger);
    }
}

std::vector<Ref<Node>> Stage::listenersAt(Point point) const {
    std::vector<Ref<Node>> found;
    findListeners(*root, {}, point, found);
    return found;
}

void Stage::cancelTouches() {
    // Iterates over a copy, since each dispatch erases its finger from the set.
    for (const int finger : std::set(fingersDown_)) {
        dispatch({.phase = TouchPhase::cancelled, .finger = finger});
    }
}

Ref<Node> Stage::focus(int finger) const {
    const auto found = focus_.find(finger);
    return found != focus_.end() ? found->second : Ref<Node>{};
}

void Stage::setFocus(int finger, const Ref<Node>& node) {
    if (node) {
        focus_[finger] = node;
    } else {
        focus_.erase(finger);
    }
}

void Stage::draw(DrawList& list) const {
    list.items.clear();
    list.masks.clear();
    collect(*root, {}, list);
}

std::size_t Stage::objectCount() const {
    return countObjects(*root);
}

std::size_t Stage::pictureCount() const {
    // Expired entries stay until the next clearing out, so the size of the map would be too high.
    return static_cast<std::size_t>(
        std::ranges::count_if(pictures_, [](const auto& entry) { return !entry.second.picture.expired(); }));
}

bool sendTouch(const Ref<Node>& node, const TouchEvent& event) {
    if (!node || !node->touch) {
        return false;
    }
    const auto keepAlive = node->shared_from_this();
    // Called through a copy, since a handler that assigns a new one to the node would otherwise
    // destroy itself while running.
    return TouchHandler{node->touch}(event);
}

} // namespace wavora
