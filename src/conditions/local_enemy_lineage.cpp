/*
 * Condition scanning the ability piece's zone for a creature that the game calls an enemy of the
 * piece's controller and that has the lineage; unlike the ally form, it sets no label tag.
 */
#include "conditions/local_enemy_lineage.h"

#include "abilities/framework/ability.h"
#include "foundation/condition_types.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

local_enemy_lineage::local_enemy_lineage(int lineage_) : condition("Local enemy lineage"), lineage(lineage_) {
    type_id = CONDITION_TYPE_LOCAL_ENEMY_LINEAGE;
}

bool local_enemy_lineage::test_situation(game_state* game, ability* source) {
    piece* owner = source != nullptr ? source->owner : nullptr;
    if (owner == nullptr || owner->zone == nullptr || owner->controller == nullptr) return false;
    for (piece* p : owner->zone->pieces) {
        if (game->is_enemy_creature(owner->controller, p) && game->piece_has_lineage(p, lineage)) return true;
    }
    return false;
}
