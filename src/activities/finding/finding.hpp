#pragma once

#include "activities/activity_list.hpp"

namespace wavora {

void addJellyfish(ActivityList& list);
void addZigzag(ActivityList& list);
void addCrabThought(ActivityList& list);

/// Find the item that a thought bubble shows.
inline void addFindingActivities(ActivityList& list) {
    addJellyfish(list);
    addZigzag(list);
    addCrabThought(list);
}

} // namespace wavora
