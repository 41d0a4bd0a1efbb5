#pragma once

#include "activities/activity_list.hpp"

namespace wavora {

void addBubbles(ActivityList& list);

/// Tap each item once and hear its name.
inline void addNamingActivities(ActivityList& list) {
    addBubbles(list);
}

} // namespace wavora
