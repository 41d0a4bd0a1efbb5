#pragma once

#include "activities/activity_list.hpp"

namespace wavora {

void addAmounts(ActivityList& list);
void addBigNumber(ActivityList& list);
void addChest(ActivityList& list);
void addNumberedShells(ActivityList& list);
void addRisingBubbles(ActivityList& list);
void addRockWords(ActivityList& list);
void addSeaCreatures(ActivityList& list);

/// Count things, match numerals with amounts, learn one number or letter, and spell.
inline void addCountingActivities(ActivityList& list) {
    addAmounts(list);
    addBigNumber(list);
    addChest(list);
    addNumberedShells(list);
    addRisingBubbles(list);
    addRockWords(list);
    addSeaCreatures(list);
}

} // namespace wavora
