/*
 * Builds the acting player's choices in the four action phases of a turn. The phase's position
 * picks a slot, and the slot picks both the acting player and the mode declared for that phase. In
 * an undeclared phase the player gets the shifting and striking declarations that are open, or
 * else only the end of the phase. Once a mode is declared, the player gets one shift per open
 * adjacent cell of each eligible piece, or one strike per open cell not yet struck, always
 * followed by the end of the phase. Each question asks its default rule directly when its hook
 * list is empty.
 */
#include "turns/phase_action.h"

#include "actions/action_declare_shifting.h"
#include "actions/action_declare_striking.h"
#include "actions/action_goto_next_phase.h"
#include "actions/action_shift.h"
#include "actions/action_strike.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_default_rules.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"
#include "turns/phase_sequence.h"

namespace {

// The modes an action phase can be declared for.
enum action_phase_mode { MODE_UNDECLARED = 0, MODE_SHIFTING = 1, MODE_STRIKING = 2 };

// Zone ids up to ZONE_GOLD_GRAVEYARD are off the board, and a piece with no zone is not on it
// either.
bool on_board(const piece* q) { return q->zone != nullptr && q->zone->id > ZONE_GOLD_GRAVEYARD; }

bool has_shifted(const game_state* game, const piece* q) {
    for (const piece* shifted : game->shifted_pieces) {
        if (shifted == q) return true;
    }
    return false;
}

// Whether the piece may shift and move at all, wherever to. A question
// whose hook list is empty has its default answer, asked here directly.
bool may_shift_at_all(game_state* game, player* p, piece* q) {
    const bool may_shift = game->can_shift_checks.empty() ? is_unengaged(q)
                                                          : run_can_shift_checks(game->can_shift_checks, game, p, q);
    return may_shift && (game->can_move_checks.empty() || run_can_move_checks(game->can_move_checks, game, p, q));
}

}  // namespace

// The reserved capacity lets builds reuse these buffers without reallocating in the usual case,
// and there are at most two declarations.
phase_action::phase_action() {
    actions.reserve(128);
    declarations.reserve(2);
}

bool phase_action::can_any_piece_shift(game_state* game, player* p) {
    for (piece* q : p->pieces) {
        if (on_board(q) && may_shift_at_all(game, p, q)) return true;
    }
    return false;
}

bool phase_action::can_strike_anywhere(game_state* game, player* p) {
    // The hook list is checked once, outside the cell loop, and with no hooks the default strike
    // rule is asked directly.
    if (game->can_strike_in_cell_checks.empty()) {
        for (zone* cell : game->cells) {
            if (strike_rule_allows(cell, p)) return true;
        }
        return false;
    }
    for (zone* cell : game->cells) {
        if (run_can_strike_in_cell_checks(game->can_strike_in_cell_checks, game, cell, p)) return true;
    }
    return false;
}

action_group* phase_action::handle(game_state* game, phase_step step) {
    if (step == PHASE_STEP_ENTER) {
        // Set through the journal, so an undone enter restores the previous first and second
        // player.
        game->journal_set_player(&game->first_player, game->action_first_player);
        game->journal_set_player(&game->second_player, game->action_second_player);
        return nullptr;
    }
    if (step != PHASE_STEP_BUILD_ACTIONS) return nullptr;

    // The acting player and the slot of its declared mode.
    int slot;
    switch (game->phases->phase_id_at(game->phases->current_index())) {
    case PHASE_ID_ACTION1_P1:
        slot = 0;
        break;
    case PHASE_ID_ACTION2_P1:
        slot = 1;
        break;
    case PHASE_ID_ACTION1_P2:
        slot = 2;
        break;
    default:
        slot = 3;
        break;
    }
    // Slots 0 and 1 are the first player's two action phases, and 2 and 3 the second player's. The
    // slot also indexes action_phase_modes.
    player* p = slot < 2 ? game->first_player : game->second_player;
    const int mode = game->action_phase_modes[slot];

    if (mode == MODE_UNDECLARED) {
        // The end of the phase is offered only when no declaration is
        // possible.
        declarations.clear();
        // The shifting declaration also needs the goto-next-phase checks to pass for the player.
        if (can_any_piece_shift(game, p) && run_can_goto_next_phase_checks(game->can_goto_next_phase_checks, game, p)) {
            action_declare_shifting* shifting = game->take_pooled<action_declare_shifting>();
            shifting->init(p, p);
            declarations.push_back(shifting);
        }
        // Whether some cell may be struck; the cells struck in this phase
        // are not looked at here.
        if (can_strike_anywhere(game, p)) {
            action_declare_striking* striking = game->take_pooled<action_declare_striking>();
            striking->init(p, p);
            declarations.push_back(striking);
        }
        // With neither declaration open, ending the phase is the only action, so the group is
        // never empty.
        if (declarations.empty()) {
            action_goto_next_phase* next = game->take_pooled<action_goto_next_phase>();
            next->init(p);
            return game->make_single_action_group(next);
        }
        return game->make_action_group(declarations);
    }

    actions.clear();
    if (mode == MODE_SHIFTING) {
        // With no hook on either cell question, a cell is open to a piece
        // when the stacking rule lets it in.
        // The hook lists are asked about once here; nothing the questions
        // ask changes them.
        const bool plain_cells = game->can_shift_to_cell_checks.empty() && game->can_enter_zone_checks.empty();
        const bool plain_shift = game->can_shift_checks.empty();
        const bool plain_move = game->can_move_checks.empty();
        // The checks that do not depend on the destination come before the adjacent-cell loop, so
        // a piece failing them is dropped once rather than once per cell. has_shifted keeps each
        // piece to one shift per phase.
        for (piece* q : p->pieces) {
            if (!on_board(q)) continue;
            if (plain_shift ? !is_unengaged(q) : !run_can_shift_checks(game->can_shift_checks, game, p, q)) continue;
            if (has_shifted(game, q)) continue;
            if (!plain_move && !run_can_move_checks(game->can_move_checks, game, p, q)) continue;
            for (zone* z : q->zone->adjacent) {
                if (plain_cells) {
                    if (!plain_move_may_enter(z, q, q->controller)) continue;
                } else {
                    if (!run_can_shift_to_cell_checks(game->can_shift_to_cell_checks, game, z, q)) continue;
                    if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, z, q, q->controller, false,
                                                   false)) {
                        continue;
                    }
                }
                action_shift* shift = game->take_pooled<action_shift>();
                shift->init(p, q->zone, z, q);
                actions.push_back(shift);
            }
        }
    } else {
        const bool plain_strike = game->can_strike_in_cell_checks.empty();
        for (zone* cell : game->cells) {
            if (plain_strike ? !strike_rule_allows(cell, p)
                             : !run_can_strike_in_cell_checks(game->can_strike_in_cell_checks, game, cell, p)) {
                continue;
            }
            // Cells already struck are skipped, so each cell is struck at most once.
            if (game->zone_was_struck(cell)) continue;
            action_strike* strike = game->take_pooled<action_strike>();
            strike->init(p, p, cell);
            actions.push_back(strike);
        }
    }
    // After the declaration, ending the phase is always offered alongside any shifts or strikes,
    // so it stays possible even when none remain.
    action_goto_next_phase* next = game->take_pooled<action_goto_next_phase>();
    next->init(p);
    actions.push_back(next);
    return game->make_action_group(actions);
}
