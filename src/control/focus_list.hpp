#pragma once

#include "engine/node.hpp"

namespace wavora {

/// How the focused object is marked.
enum class FocusStyle {
    cursor,  ///< A pointer above it.
    zoom,    ///< It pulses inside a frame.
    zoom2,   ///< It pulses.
    border,  ///< A red outline.
    overlay, ///< It is tinted orange.
    fade,    ///< Its alpha pulses.
    moveUp,  ///< It is lifted, with its companion.
};

/// The objects that the remote moves between, and which of them has the focus.
/// Positions count from 1; 0 is none.
struct FocusList {
    std::vector<Ref<Node>> button;
    int focusIndex = 0;
    int row = 1;                     ///< 0 switches a grid's jumps off.
    int minLengthRow = 0;            ///< The length of a grid's rows; 0 when the list is no grid.
    std::vector<Ref<Node>> dataView; ///< The objects' companions, for `FocusStyle::moveUp`.

    int size() const { return static_cast<int>(button.size()); }
    bool isGrid() const { return row != 0 && minLengthRow > 0; }
    Ref<Node> at(int position) const;
    Ref<Node> focused() const { return at(focusIndex); }

    /// Visible, however transparent, and with a touch handler.
    bool isEligible(int position) const;
    /// The next eligible position from `from`, one way (1) or the other (-1), wrapping round; 0 when there
    /// is none. `onStep` is told of each position that is tried.
    int search(int from, int direction, const Callback& onStep = {}) const;
    /// Moves the focus whatever stands there, and no further than the list's ends.
    void step(int by) { focusIndex = std::clamp(focusIndex + by, std::min(1, size()), size()); }
};

/// Works an object as a tap on its centre would. False when there was nothing to call.
bool activate(const Ref<Node>& object);

} // namespace wavora
