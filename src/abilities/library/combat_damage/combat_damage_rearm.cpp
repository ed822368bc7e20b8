/*
 * Reuses an ability's own damage effect at each use. The amount and its text are rewritten, the
 * creature and location bits are reset from the owner's current kind, and the player and parent
 * are set through the game state.
 */
#include "abilities/library/combat_damage/combat_damage_rearm.h"

#include "effects/effect_add_to_combat_damage.h"
#include "foundation/enumerations.h"
#include "game/piece.h"
#include "game/zone.h"

void mark_damage_owner_kind(effect_add_to_combat_damage* damage, const piece* owner) {
    damage->damage_source_flags &= ~(DAMAGE_TYPE_CREATURE | DAMAGE_TYPE_LOCATION);
    if (owner->is_creature) damage->damage_source_flags |= DAMAGE_TYPE_CREATURE;
    if (owner->is_location) damage->damage_source_flags |= DAMAGE_TYPE_LOCATION;
}

void rearm_combat_damage(game_state* game, effect_add_to_combat_damage* damage, const piece* owner, int amount,
                         player* acting, action* parent) {
    damage->amount = amount;
    damage->update_description(game);
    mark_damage_owner_kind(damage, owner);
    damage->set_player(game, acting);
    damage->set_parent(game, parent);
}

// A piece with no zone never counts as standing in a cell.
bool piece_stands_in_cell(const piece* p) { return p->zone != nullptr && p->zone->id >= 6; }
