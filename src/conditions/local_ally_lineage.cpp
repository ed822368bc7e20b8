/*
 * Condition scanning the pieces listed in the ability piece's zone and asking the game, for each,
 * whether it is another friendly creature and has the lineage; the label tag comes from a fixed
 * lineage-to-mark table.
 */
#include "conditions/local_ally_lineage.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

namespace {

// The mark an ability's label shows for the condition.
const char* lineage_tag_of(int lineage) {
    switch (lineage) {
        case LINEAGE_ORVITH:
            return "{Or}";
        case LINEAGE_KESSEL:
            return "{Ke}";
        case LINEAGE_MURROW:
            return "{Mu}";
        case LINEAGE_CINDRAL:
            return "{Ci}";
        case LINEAGE_VANTRETH:
            return "{Va}";
        case LINEAGE_GORRANT:
            return "{Go}";
        case LINEAGE_IXILAR:
            return "{Ix}";
        // Any lineage outside the seven listed gets an empty tag.
        default:
            return "";
    }
}

}  // namespace

local_ally_lineage::local_ally_lineage(int lineage_) : condition("Local ally lineage"), lineage(lineage_) {
    type_id = CONDITION_TYPE_LOCAL_ALLY_LINEAGE;
    tag = lineage_tag_of(lineage);
}

bool local_ally_lineage::test_situation(game_state* game, ability* source) {
    piece* owner = source != nullptr ? source->owner : nullptr;
    // A piece with no zone or no controller fails, since both the zone's list and the friendliness
    // check need them.
    if (owner == nullptr || owner->zone == nullptr || owner->controller == nullptr) return false;
    // Stops at the first match; an empty zone yields false.
    for (piece* p : owner->zone->pieces) {
        if (game->is_other_friendly_creature(owner->controller, owner, p) && game->piece_has_lineage(p, lineage))
            return true;
    }
    return false;
}
