/*
 * Scores the conquest step of a turn. It sums each player's conquest points from rule hooks,
 * announces the higher total as the turn's winner or reports a tie, marks the turn scored through
 * the journal and offers only the move to the next phase. On exit it reports the end of the turn,
 * with text only while no side searches.
 */
#include "turns/phase_conquest.h"

#include <cstdint>
#include <string>

#include "actions/action_goto_next_phase.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"

int phase_conquest::conquest_points(game_state* game, player* p) {
    // Cell values come from the rules file and may sit at the int limits:
    // the claims are summed wide and the total clamped.
    long long claims = 0;
    // Cells counted for this player, one bit per zone id.
    unsigned counted = 0;
    // When this check fails, the player makes no claims and scores only its bonus modifiers.
    // Example: two claimants in one counted cell, with bonus 1 each and cell value 3, give
    // 1+3+1=5, because the counted bit adds the cell value only once.
    if (run_scores_conquest_for_claiming_checks(game->scores_conquest_for_claiming_checks, game, p)) {
        for (piece* claimant : p->pieces) {
            zone* z = claimant->zone;
            if (z == nullptr || !game->counts_for_conquest(z, p)) continue;
            if (!run_can_claim_checks(game->can_claim_checks, game, claimant)) continue;
            claims += run_claim_conquest_bonus_modifiers(game->claim_conquest_bonus_modifiers, game, z, claimant);
            unsigned bit = 1u << z->id;
            if ((counted & bit) == 0) {
                counted |= bit;
                claims += run_cell_conquest_modifiers(game->cell_conquest_modifiers, game, z, p);
            }
        }
    }
    return clamp_to_int(run_bonus_conquest_modifiers(game->bonus_conquest_modifiers, game, p) + claims);
}

action_group* phase_conquest::handle(game_state* game, phase_step step) {
    if (step == PHASE_STEP_BUILD_ACTIONS) {
        int silver = conquest_points(game, game->silver_player);
        int gold = conquest_points(game, game->gold_player);
        if (silver > gold) {
            game->announce_turn_winner(game->silver_player, silver, gold);
        } else if (gold > silver) {
            game->announce_turn_winner(game->gold_player, gold, silver);
        } else if (!game->anyone_searching()) {
            raise_event(EVENT_ID_CONQUEST_TIE, game, "Tie of conquest points, no victory points awarded", nullptr);
        } else {
            notify_event(EVENT_ID_CONQUEST_TIE, game, nullptr);
        }
        // From the first scoring on, victory points can end the game.
        game->journal_set_bool(&game->turn_scored, true);

        action_goto_next_phase* next = game->take_pooled<action_goto_next_phase>();
        next->init(game->get_acting_player());
        return game->make_single_action_group(next);
    }
    if (step == PHASE_STEP_EXIT) {
        notify_event(EVENT_ID_TURN_ENDED, game, nullptr);
        if (!game->anyone_searching()) {
            // The ended turn's event id is carried in the payload pointer.
            raise_event(EVENT_ID_INFO, game, "The current turn has ended",
                        reinterpret_cast<void*>(static_cast<std::intptr_t>(EVENT_ID_TURN_ENDED)));
        }
    }
    return nullptr;
}
