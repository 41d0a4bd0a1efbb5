/*
 * Builds the map from an activity's number to the function that makes it, by passing one list
 * through each family in turn. `addOne` and `addRows` assign, so a number entered twice keeps the
 * later maker.
 */
#include "activities/activity_list.hpp"

#include "activities/colors/colors.hpp"
#include "activities/comparing/comparing.hpp"
#include "activities/counting/counting.hpp"
#include "activities/finding/finding.hpp"
#include "activities/naming/naming.hpp"
#include "activities/ordering/ordering.hpp"
#include "activities/tracing/tracing.hpp"

namespace wavora {

ActivityList allActivities() {
    ActivityList list;
    addNamingActivities(list);
    addCountingActivities(list);
    addFindingActivities(list);
    addColorActivities(list);
    addComparingActivities(list);
    addOrderingActivities(list);
    addTracingActivities(list);
    return list;
}

} // namespace wavora
