#pragma once

#include "activities/activity_list.hpp"

namespace wavora {

void addBubbleSlots(ActivityList& list);
void addColourSlots(ActivityList& list);
void addLetterCases(ActivityList& list);
void addMemoryCards(ActivityList& list);
void addShellRun(ActivityList& list);

/// Send things home, in order or to their partners.
inline void addOrderingActivities(ActivityList& list) {
    addBubbleSlots(list);
    addColourSlots(list);
    addLetterCases(list);
    addMemoryCards(list);
    addShellRun(list);
}

} // namespace wavora
