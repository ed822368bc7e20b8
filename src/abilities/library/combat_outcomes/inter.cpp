/*
 * Inter resolves in two passes that share a journaled state and a journaled target. In the first
 * pass, resolve offers the enemy creatures of the owner's cell that it may target and returns
 * true. The choice then comes back through on_sub_action_done, which stores the piece and moves to
 * the filing step. In the second pass, resolve files the replacement effect until the combat ends.
 * reset returns both fields to the start.
 */
#include "abilities/library/combat_outcomes/inter.h"

#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_piece.h"
#include "effects/effect_move_to_opponents_zone_if_target_destroyed.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

inter::inter(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_), target(nullptr) {
    desc = "Inter";
    desc_long = "Choose a local enemy creature. If it is destroyed this combat, you may put it into its owner's "
                "opponent's graveyard instead.";
    // A new ability begins at the choice step.
    state = step_choose;
}

void inter::reset(game_state* game) {
    game->journal_set_piece(&target, nullptr);
    game->journal_set_int(&state, step_choose);
}

bool inter::resolve(game_state* game) {
    // When there is nothing to offer, control falls through to raise the resolution with nothing
    // filed and returns false.
    if (state == step_choose) {
        bool offered = false;
        if (owner->zone != nullptr) {
            for (piece* p : owner->zone->pieces) {
                if (!game->is_enemy_creature(owner->controller, p)) continue;
                if (!run_can_be_targeted_checks(game->can_be_targeted_checks, game, p, this)) continue;
                offer_piece_choice(this, game, player, p, desc);
                offered = true;
            }
        }
        // Returning true asks for another pass, which comes after the choice has been recorded.
        if (offered) return true;
    } else if (state == step_file && target != nullptr) {
        ::player* opponent = target->owner == game->silver_player ? game->gold_player : game->silver_player;
        effect_move_to_opponents_zone_if_target_destroyed* replacement =
            game->take_pooled<effect_move_to_opponents_zone_if_target_destroyed>();
        // The zone recorded is where the target stands at filing time, not where it stood when
        // chosen.
        replacement->init(player, this, game, target, target->zone, opponent->graveyard, true);
        game->add_effect_until(EVENT_ID_COMBAT_ENDED, replacement);
    }
    raise_resolved(game, scratch_targets, type_id);
    return false;
}

void inter::on_sub_action_done(game_state* game, action* child, bool) {
    // A null child or a child of another type records no target, so the second step files nothing
    // but still resolves.
    piece* chosen = child != nullptr && child->type_id == action_choose_piece::class_type_id
                        ? static_cast<action_choose_piece*>(child)->piece
                        : nullptr;
    game->journal_set_piece(&target, chosen);
    game->journal_set_int(&state, step_file);
}
