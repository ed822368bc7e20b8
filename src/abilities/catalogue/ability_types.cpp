/*
 * Expands the ability type list macro into a table of name, id and use entries, and copies the
 * names into a name-to-id map on request.
 */
#include "abilities/catalogue/ability_types.h"

std::map<std::string, std::int32_t> ability_type_map;

const ability_type_entry ability_type_entries[] = {
#define OSKELMOOR_ABILITY_TYPE_ENTRY(name, id, use) {#name, id, ability_type_use::use},
    OSKELMOOR_ABILITY_TYPES(OSKELMOOR_ABILITY_TYPE_ENTRY)
#undef OSKELMOOR_ABILITY_TYPE_ENTRY
};

const std::size_t ability_type_count = sizeof ability_type_entries / sizeof ability_type_entries[0];

void init_ability_type_names(std::map<std::string, std::int32_t>* map)
{
    // A null map is ignored. A name that appears twice keeps the id of its later entry.
    if (map == nullptr)
        return;
    for (const ability_type_entry& entry : ability_type_entries)
        (*map)[entry.name] = entry.id;
}
