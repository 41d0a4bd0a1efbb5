#include "activities/activity_list.hpp"

#include "activities/naming/naming.hpp"

namespace wavora {

ActivityList allActivities() {
    ActivityList list;
    addNamingActivities(list);
    return list;
}

} // namespace wavora
