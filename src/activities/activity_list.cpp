#include "activities/activity_list.hpp"

#include "activities/finding/finding.hpp"
#include "activities/naming/naming.hpp"

namespace wavora {

ActivityList allActivities() {
    ActivityList list;
    addNamingActivities(list);
    addFindingActivities(list);
    return list;
}

} // namespace wavora
