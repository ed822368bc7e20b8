/*
 * Runs Mindthief in two journaled steps inside resolve. Step 1 lets the opponent choose among
 * moves of their reserve creatures to their graveyard. Step 2 queues moves of the player's
 * graveyard creatures to their reserves and reports the resolution. offer_moves builds the pooled
 * move effects for both steps, skipping non-creatures.
 */
#include "abilities/library/chosen_piece/mindthief.h"

#include "abilities/catalogue/ability_types.h"
#include "effects/effect_move_piece.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"

namespace {

const int mindthief_loss_step = 1;
const int mindthief_gain_step = 2;

}  // namespace

mindthief::mindthief(piece* owner_, int activation_type_, int activation_cost_)
    : activated_ability(ABILITY_TYPE_MINDTHIEF, owner_, activation_type_, activation_cost_) {
    desc = "Mindthief";
    desc_long = "Your opponent chooses a creature in their reserves and puts it into their graveyard. Then "
                "choose a creature in your graveyard and put it into your reserves.";
    state = mindthief_loss_step;
}

void mindthief::reset(game_state* game) { game->journal_set_int(&state, mindthief_loss_step); }

void mindthief::offer_moves(game_state* game, ::player* mover, zone* from, zone* to, bool link) {
    // A missing player or zone offers nothing, and the step then behaves as if the zone held no
    // creature.
    if (mover == nullptr || from == nullptr || to == nullptr) return;
    for (piece* candidate : from->pieces) {
        if (!candidate->is_creature) continue;
        effect_move_piece* move = game->take_pooled<effect_move_piece>();
        move->init(mover, this, candidate, to);
        if (link) {
            offer_alternative(game, move);
        } else {
            // Unlinked moves are pushed straight onto pending_actions rather than offered as
            // alternatives.
            pending_actions.push_back(move);
        }
    }
}

bool mindthief::resolve(game_state* game) {
    ::player* controller = owner->controller;
    ::player* opponent = controller != nullptr ? controller->opponent : nullptr;
    if (state == mindthief_loss_step) {
        if (opponent != nullptr) offer_moves(game, opponent, opponent->reserves, opponent->graveyard, true);
        // The step is advanced before returning, so the next resolve goes to the gain step. An
        // opponent with no reserve creature falls straight through to it in this same call.
        game->journal_set_int(&state, mindthief_gain_step);
        if (!pending_actions.empty()) return true;
    }
    if (state == mindthief_gain_step && controller != nullptr) {
        // The ability is over once these are offered: the chosen move
        // reports to nobody.
        offer_moves(game, player, controller->graveyard, controller->reserves, false);
    }
    // This is reached in the gain step whether or not any move was queued, and also when the
    // controller is missing.
    raise_resolved(game, resolved_targets, type_id);
    return false;
}
