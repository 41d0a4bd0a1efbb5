#pragma once

#include "activities/activity_list.hpp"
#include "activities/tracing/paint.hpp"

namespace wavora {

class Folder;

/// The guide points of "1" to "9" and of the capitals "a" to "z", from the stone's centre. The outlines
/// and masks are drawn from the same packaged table.
Strokes pointTrace(const Folder& resources, const std::string& glyph);

/// Follow a numeral or a letter with a finger.
void addTracingActivities(ActivityList& list);

} // namespace wavora
