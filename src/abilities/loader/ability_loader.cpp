#include "abilities/loader/ability_loader.h"

ability* create_ability_of_type(int type_id, const TiXmlElement* element, piece* owner)
{
    // Each ability class adds its case here, selected by its type id; an id
    // without a case yields no ability.
    (void)type_id;
    (void)element;
    (void)owner;
    return nullptr;
}
