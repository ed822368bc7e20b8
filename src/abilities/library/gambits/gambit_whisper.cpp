/*
 * Implements the Whisper Gambit. After the victory-point offer and the awaited award, each
 * resolution at step 4 offers a banish for every enemy creature on the board whose spawn cost fits
 * the remaining budget, plus a stop choice. Each banish lowers the journaled budget while the step
 * stays at 4, so the next resolution offers again against the smaller budget.
 */
#include "abilities/library/gambits/gambit_whisper.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/gambits/gambit_offer.h"
#include "actions/action_banish_piece.h"
#include "actions/action_continue_on.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/player.h"

namespace {
const int whisper_gambit_finished = 5;
// Zone ids above this one are the cells of the board.
const int whisper_last_off_board_zone = 5;
}  // namespace

gambit_whisper::gambit_whisper(piece* owner_, int amount_, int activation_type_, int activation_cost_)
    : activated_ability(ABILITY_TYPE_GAMBIT_WHISPER, owner_, activation_type_, activation_cost_),
      amount(amount_),
      budget(amount_) {
    state = gambit_step::ready;
    desc = "Whisper Gambit " + std::to_string(amount);
    desc_long =
        "You may let each opponent gain 1 victory point on the scoring track. If you do, banish any number of "
        "enemy creatures whose total spawn costs are (" +
        std::to_string(amount) + ") or less.";
    finished_text = desc + " : Finished banishing pieces";
    award_listener = [this](int id, game_state* game, const std::string& text, void* data) {
        on_victory_point_awarded(id, game, text, data);
    };
}

void gambit_whisper::reset(game_state* game) {
    activated_ability::reset(game);
    set_gambit_step(game, this, gambit_step::ready);
    // Restores the full budget for the next resolution; there is no journal entry when it is
    // already full.
    if (budget != amount) game->journal_set_int(&budget, amount);
}

void gambit_whisper::on_victory_point_awarded(int, game_state* game, const std::string&, void* data) {
    if (is_awaited_gambit_award(this, data)) set_gambit_step(game, this, gambit_step::award_seen);
}

bool gambit_whisper::resolve(game_state* game) {
    if (state == gambit_step::ready) {
        offer_gambit(game, this, &award_listener);
        return true;
    }
    if (state == gambit_step::benefit_due) {
        bool offered = false;
        ::player* enemy = gambit_opponent(this);
        // Pieces come from the opponent's own list; those off the board (zone id 5 or lower) and
        // those costing more than budget are skipped.
        if (enemy != nullptr) {
            for (piece* p : enemy->pieces) {
                if (p->zone == nullptr || p->zone->id <= whisper_last_off_board_zone) continue;
                if (!game->is_enemy_creature(owner->controller, p)) continue;
                if (p->spawn_cost > budget) continue;
                action_banish_piece* banish = game->take_pooled<action_banish_piece>();
                banish->init(player, p, desc);
                offer_alternative(game, banish);
                offered = true;
            }
        }
        if (offered) {
            action_continue_on* done = game->take_pooled<action_continue_on>();
            done->init(player, finished_text);
            offer_alternative(game, done);
            return true;
        }
    }
    // Reached when no piece fits the budget, and at every step other than 1, or 4 with offers; the
    // listener is dropped and the resolution reported.
    drop_gambit_listener(game, &award_listener);
    raise_resolved(game, resolved_targets, type_id);
    return false;
}

void gambit_whisper::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id == action_banish_piece::class_type_id) {
        const piece* banished = static_cast<action_banish_piece*>(child)->piece;
        // Example with amount 5: banishing a piece costing 3 leaves 2, so only pieces costing 2 or
        // less are offered next; banishing one costing 5 leaves 0 and finishes.
        game->journal_set_int(&budget, subtract_clamped(budget, banished->spawn_cost));
        if (budget == 0) set_gambit_step(game, this, whisper_gambit_finished);
        return;
    }
    if (child->type_id == action_continue_on::class_type_id) {
        set_gambit_step(game, this, whisper_gambit_finished);
        return;
    }
    // Only the offer's pass and its victory-point effect get past the two tests above.
    const int next = gambit_step_after_offer(this, child, gambit_step::award_seen, whisper_gambit_finished);
    if (next >= 0) set_gambit_step(game, this, next);
}
