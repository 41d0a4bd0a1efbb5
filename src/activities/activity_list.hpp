#pragma once

#include "engine/scene.hpp"

#include <map>

namespace wavora {

class Game;

/// How each activity is made, by its number.
using ActivityList = std::map<int, std::function<std::unique_ptr<Scene>(Game&)>>;

/// Enters one activity for each row of a family's table, which has to outlive the list.
template <typename Family, typename Table>
void addRows(ActivityList& list, const Table& table) {
    for (const auto& row : table) {
        list[row.number] = [&row](Game& game) { return std::make_unique<Family>(game, row); };
    }
}

/// Enters an activity that has no siblings, and so no table.
template <typename Family>
void addOne(ActivityList& list, int number) {
    list[number] = [](Game& game) { return std::make_unique<Family>(game); };
}

ActivityList allActivities();

} // namespace wavora
