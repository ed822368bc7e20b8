/*
 * Builds the resolved-ability record, copying the target list; the default destructor deletes
 * neither the source nor the targets.
 */
#include "journal/events/event_info_ability_resolved.h"

event_info_ability_resolved::event_info_ability_resolved(int ability_type_id, ::ability* source, const std::vector<::piece*>& targets, bool untargeted)
    : untargeted(untargeted),
      ability_type_id(ability_type_id),
      targets(targets),
      source(source)
{
}

event_info_ability_resolved::~event_info_ability_resolved() = default;
