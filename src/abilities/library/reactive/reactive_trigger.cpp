/*
 * Applies the three checks of the reaction test in order to the resolution report; a null report
 * fails before any of them.
 */
#include "abilities/library/reactive/reactive_trigger.h"

#include <algorithm>

#include "abilities/framework/ability.h"
#include "journal/events/event_info_ability_resolved.h"

bool reaction_provoked(const ability* reactive, const std::vector<int>& reactive_ids, const piece* owner,
                       const void* event_data) {
    if (event_data == nullptr) return false;
    const event_info_ability_resolved* report = static_cast<const event_info_ability_resolved*>(event_data);
    // A report whose source is null skips the self-check and goes straight on to the id and target
    // tests.
    if (report->source != nullptr && report->source->parent_ability == reactive) return false;
    if (std::find(reactive_ids.begin(), reactive_ids.end(), report->ability_type_id) == reactive_ids.end())
        return false;
    // The owner is matched against the targets by pointer identity.
    return std::find(report->targets.begin(), report->targets.end(), owner) != report->targets.end();
}
