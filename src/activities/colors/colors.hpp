#pragma once

#include "activities/activity_list.hpp"

namespace wavora {

void addSplashes(ActivityList& list);
void addPaintBuckets(ActivityList& list);

/// Tap something and see and hear its colour.
inline void addColorActivities(ActivityList& list) {
    addSplashes(list);
    addPaintBuckets(list);
}

} // namespace wavora
