/*
 * Resolves Gloom in four passes over the board. Pass n offers a one-cell backward move for each
 * creature standing n rows from its own controller's home row, not yet moved, allowed to move, and
 * allowed to enter the destination. Each finished move is recorded in moved and requests damage
 * handling. resolve is then called again to offer what remains of the pass. A pass that offers
 * nothing advances pass through the journal, and after pass 4 resolution ends.
 */
#include "abilities/library/push_pull/gloom.h"

#include <algorithm>

#include "abilities/catalogue/ability_types.h"
#include "effects/effect_move_piece.h"
#include "game/board_geometry.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/state_change.h"
#include "players/player.h"

namespace {

const int gloom_last_pass = 4;
const int gloom_far_row = 4;

// Room for every piece of two full warbands.
const std::size_t gloom_moved_room = 64;

// How many rows the piece stands from its own controller's spawn row.
int gloom_rows_from_home(const piece* p, const zone* cell) {
    // Example: a creature in row 1 counts 4 - 1 = 3 for an is_silver controller, and 1 for the
    // other controller.
    return p->controller->is_silver ? gloom_far_row - cell->row : cell->row;
}

}  // namespace

gloom::gloom(piece* owner_, int trigger_event_, const condition_list& trigger_conditions_, const std::string& desc_,
             const std::string& desc_long_)
    : triggered_ability(ABILITY_TYPE_GLOOM, owner_, trigger_event_, trigger_conditions_), pass(1) {
    moved.reserve(gloom_moved_room);
    desc = desc_;
    desc_long = desc_long_;
}

void gloom::reset(game_state* game, void*) {
    game->journal_set_int(&pass, 1);
    if (!moved.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &moved, nullptr);
}

bool gloom::resolve(game_state* game) {
    for (zone* cell : game->cells) {
        for (piece* p : cell->pieces) {
            if (!p->is_creature || p->controller == nullptr) continue;
            // Passes run 1 to 4, so a creature counting 0 rows never matches and is never moved.
            if (gloom_rows_from_home(p, cell) != pass) continue;
            if (std::find(moved.begin(), moved.end(), p) != moved.end()) continue;
            // A creature with no backward cell is skipped.
            zone* destination = backward_zone(p);
            if (destination == nullptr) continue;
            if (!run_can_move_checks(game->can_move_checks, game, p->controller, p)) continue;
            if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, destination, p, p->controller, false,
                                           false)) {
                continue;
            }
            effect_move_piece* move = game->take_pooled<effect_move_piece>();
            move->init(player, this, p, destination);
            offer_alternative(game, move);
        }
    }
    if (!pending_actions.empty()) return true;
    // Returning true with nothing offered makes the next call scan the next pass.
    if (pass < gloom_last_pass) {
        game->journal_set_int(&pass, pass + 1);
        return true;
    }
    return false;
}

void gloom::on_sub_action_done(game_state* game, action* child, bool more) {
    if (child->type_id != effect_move_piece::class_type_id || more) return;
    game->journal_set_bool(&game->handle_damage_between_steps, true);
    game->journal_piece_list(STATE_CHANGE_OP_ADD, &moved, static_cast<effect_move_piece*>(child)->piece);
}
