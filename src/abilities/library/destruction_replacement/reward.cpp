/*
 * Implements Reward X as an activated ability. resolve offers a choice among the targetable enemy
 * creatures in the owner's zone. on_sub_action_done then files, for the chosen piece, an effect
 * that pays the owner's controller conquest if the piece is destroyed, kept until the combat ends.
 */
#include "abilities/library/destruction_replacement/reward.h"

#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_piece.h"
#include "effects/effect_gain_cur_cost_conquest_if_destroyed.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"

reward::reward(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_) {
    desc = "Reward X";
    desc_long =
        "Choose an enemy creature in this creature's cell. If it is destroyed this combat, gain conquest points "
        "equal to its spawn cost.";
}

reward::~reward() {}

bool reward::resolve(game_state* game) {
    bool offered = false;
    // An owner with no zone offers nothing and falls through to reporting the resolution without
    // targets.
    if (owner->zone != nullptr) {
        for (piece* candidate : owner->zone->pieces) {
            if (!game->is_enemy_creature(owner->controller, candidate)) continue;
            // Each candidate must pass the can-be-targeted checks for this ability; a creature
            // that fails them is not offered.
            if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, candidate, this)) continue;
            offer_piece_choice(this, game, player, candidate, desc);
            offered = true;
        }
    }
    if (!offered) raise_resolved(game, resolved_targets);
    return false;
}

void reward::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id != action_choose_piece::class_type_id) return;
    piece* chosen = static_cast<action_choose_piece*>(child)->piece;
    // A null choice files no effect and reports nothing.
    if (chosen == nullptr) return;
    effect_gain_cur_cost_conquest_if_destroyed* payment =
        game->take_pooled<effect_gain_cur_cost_conquest_if_destroyed>();
    // The gain is directed at the owner's controller as read at the moment of the choice.
    payment->init(player, this, game, chosen, owner->controller);
    game->add_effect_until(EVENT_ID_COMBAT_ENDED, payment);
    raise_resolved_for_piece(game, chosen);
}
