#pragma once

#include "activities/activity_list.hpp"
#include "common/content.hpp"

namespace wavora {

void addSplashes(ActivityList& list);
void addPaintBuckets(ActivityList& list);

/// Tap something and see and hear its colour.
inline void addColorActivities(ActivityList& list) {
    addSplashes(list);
    addPaintBuckets(list);
}

/// All but white and black.
inline std::vector<NamedColour> brightColours(const Content& content) {
    return {content.color.begin() + 2, content.color.end()};
}

} // namespace wavora
