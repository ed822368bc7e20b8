#include "abilities/catalogue/ability_types.h"

std::map<std::string, std::int32_t> ability_type_map;

void init_ability_type_names(std::map<std::string, std::int32_t>* map)
{
    // The catalogue's type names are entered here as the ability classes
    // arrive; until then the table is empty and every type name misses.
    (void)map;
}
