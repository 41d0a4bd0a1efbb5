/*
 * Finds which position in a list may take the focus, and works an object as a tap would. `at`
 * turns a position outside the list into an empty reference and `isEligible` turns that into
 * false, so callers may pass a computed target unchecked. `activate` uses the touch handler if
 * there is one, and otherwise the callbacks of a button.
 */
#include "control/focus_list.hpp"

#include "engine/stage.hpp"

namespace wavora {

Ref<Node> FocusList::at(int position) const {
    return position >= 1 && position <= size() ? button[static_cast<std::size_t>(position - 1)] : Ref<Node>{};
}

bool FocusList::isEligible(int position) const {
    const Ref<Node> object = at(position);
    return object && object->isVisible && object->touch;
}

// `from` itself is tried last: in a list of 3, searching forwards from 3 tries 1, 2, 3, so a sole
// eligible object finds itself again. From 0 forwards, the search begins at 1.
int FocusList::search(int from, int direction, const Callback& onStep) const {
    int position = from;
    for (int tried = 0; tried < size(); ++tried) {
        position += direction;
        if (position < 1 || position > size()) {
            position = direction > 0 ? 1 : size();
        }
        if (onStep) {
            onStep();
        }
        if (isEligible(position)) {
            return position;
        }
    }
    return 0;
}

bool activate(const Ref<Node>& object) {
    if (object->touch) {
        constexpr int noRealFinger = -1;
        const Point centre = object->contentBounds().centre();
        sendTouch(object, {TouchPhase::began, centre, noRealFinger});
        sendTouch(object, {TouchPhase::ended, centre, noRealFinger});
        return true;
    }
    const auto* button = dynamic_cast<const Button*>(object.get());
    if (const auto* group = dynamic_cast<const Group*>(object.get()); button == nullptr && group != nullptr) {
        button = group->button.get();
    }
    if (button == nullptr) {
        return false;
    }
    // A button with both callbacks runs only `onRelease`.
    const Callback action = button->onRelease ? button->onRelease : button->onPress;
    if (action) {
        action();
    }
    return action != nullptr;
}

} // namespace wavora
