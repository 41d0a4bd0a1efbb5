#pragma once

#include "activities/activity_list.hpp"

namespace wavora {

void addPairs(ActivityList& list);
void addGroups(ActivityList& list);
void addLineUps(ActivityList& list);
void addContainers(ActivityList& list);

/// Tap each thing once and hear how it compares with the other, or where it is.
inline void addComparingActivities(ActivityList& list) {
    addPairs(list);
    addGroups(list);
    addLineUps(list);
    addContainers(list);
}

} // namespace wavora
