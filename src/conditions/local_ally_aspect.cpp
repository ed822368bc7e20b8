/*
 * Condition scanning the pieces listed in the ability piece's zone and asking the game, for each,
 * whether it is another friendly creature and has the aspect; the label tag comes from a fixed
 * aspect-to-mark table.
 */
#include "conditions/local_ally_aspect.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

namespace {

// The mark an ability's label shows for the condition.
const char* aspect_tag_of(int aspect) {
    switch (aspect) {
        case ASPECT_NONE:
            return "{Kettlewrought}";
        case ASPECT_VALOR:
            return "{V}";
        case ASPECT_FEAR:
            return "{F}";
        case ASPECT_MADNESS:
            return "{U}";
        case ASPECT_PASSION:
            return "{P}";
        // Any value outside the five listed aspects leaves the tag empty.
        default:
            return "";
    }
}

}  // namespace

local_ally_aspect::local_ally_aspect(int aspect_) : condition("Local ally aspect"), aspect(aspect_) {
    type_id = CONDITION_TYPE_LOCAL_ALLY_ASPECT;
    tag = aspect_tag_of(aspect);
}

bool local_ally_aspect::test_situation(game_state* game, ability* source) {
    piece* owner = source != nullptr ? source->owner : nullptr;
    if (owner == nullptr || owner->zone == nullptr || owner->controller == nullptr) return false;
    // Stops at the first match; an empty zone yields false.
    for (piece* p : owner->zone->pieces) {
        if (game->is_other_friendly_creature(owner->controller, owner, p) && game->piece_has_aspect(p, aspect))
            return true;
    }
    return false;
}
