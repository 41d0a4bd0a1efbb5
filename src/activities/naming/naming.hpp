/*
 * Gathers the naming boards into one list. addNamingActivities hands the same ActivityList to each
 * board's add function in turn, so the order of its calls is the order in which the boards get to
 * add their rows.
 */
#pragma once

#include "activities/activity_list.hpp"

namespace wavora {

void addBubbles(ActivityList& list);
void addRock(ActivityList& list);
void addSilhouettes(ActivityList& list);
void addPedestals(ActivityList& list);
void addSquares(ActivityList& list);
void addShells(ActivityList& list);
void addTiles(ActivityList& list);
void addCrabSigns(ActivityList& list);
void addTwoCrabs(ActivityList& list);
void addStarfish(ActivityList& list);

/// Tap each item once and hear its name.
inline void addNamingActivities(ActivityList& list) {
    addBubbles(list);
    addRock(list);
    addSilhouettes(list);
    addPedestals(list);
    addSquares(list);
    addShells(list);
    addTiles(list);
    addCrabSigns(list);
    addTwoCrabs(list);
    addStarfish(list);
}

} // namespace wavora
