/*
 * Ferocity's resolve offers every local enemy creature. on_sub_action_done files a pooled effect,
 * until the combat ends, that destroys the chosen creature instead of letting it be disrupted.
 * ferocity_already_on searches the effects filed for the combat's end, so a second ferocity on the
 * same target adds nothing.
 */
#include "abilities/library/combat_riders/ferocity.h"

#include <climits>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/combat_riders/combat_rider_choices.h"
#include "effects/effect_destroy_if_target_disrupted.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"

namespace {

// Whether an effect filed to end with the combat already destroys the
// target instead of letting it be disrupted, whoever made it.
bool ferocity_already_on(game_state* game, const piece* target) {
    std::map<int, std::vector<effect*>*>::const_iterator filed = game->expiring_effects.find(EVENT_ID_COMBAT_ENDED);
    // No list under the combat's end, or a null one, means nothing is filed yet.
    if (filed == game->expiring_effects.end() || filed->second == nullptr) return false;
    for (const effect* e : *filed->second) {
        // Only the effect's type and target are compared, so an effect from any ability counts.
        if (e->type_id != effect_destroy_if_target_disrupted::class_type_id) continue;
        if (static_cast<const effect_destroy_if_target_disrupted*>(e)->target == target) return true;
    }
    return false;
}

}  // namespace

ferocity::ferocity(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(ABILITY_TYPE_FEROCITY, owner_, activation_type_, activation_cost_) {
    desc = "Ferocity";
    desc_long = "Choose a local enemy creature. If it is disrupted this combat, destroy it instead.";
}

bool ferocity::resolve(game_state* game) {
    offer_local_enemy_choices(game, this, INT_MAX);
    return false;
}

void ferocity::on_sub_action_done(game_state* game, action* child, bool) {
    piece* target = chosen_local_enemy(child);
    // A duplicate leaves before taking a pooled effect, so it also raises no resolved report.
    if (target == nullptr || ferocity_already_on(game, target)) return;
    effect_destroy_if_target_disrupted* fury = game->take_pooled<effect_destroy_if_target_disrupted>();
    // The effect is put in force and filed by the shared helper before the report below.
    fury->init(player, this, target, true);
    apply_until_combat_ends(game, fury);
    raise_resolved_for_piece(game, target, type_id);
}
