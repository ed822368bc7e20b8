/*
 * Offers a spawn of one piece into one cell at no cost. init records the piece and the cell and
 * builds the description in place. execute takes a pooled spawn action, sets it up for the
 * effect's player with the piece's current controller, and pushes it as a single-action group for
 * whoever handles the returned groups to run.
 */
#include "effects/effect_spawn_piece_no_cost.h"

#include "abilities/framework/ability.h"
#include "actions/action_spawn_piece.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

effect_spawn_piece_no_cost::effect_spawn_piece_no_cost() : piece(nullptr), cell(nullptr) { type_id = class_type_id; }

void effect_spawn_piece_no_cost::init(::player* controller, ability* source_, ::piece* piece_, zone* cell_) {
    init_base(controller, source_);
    piece = piece_;
    cell = cell_;
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Spawn ");
    description.append(piece->display_name);
    description.append(" to [");
    description.append(cell->name);
    description.append("] for no cost");
}

bool effect_spawn_piece_no_cost::execute(game_state* game, action_group_list& out) {
    action_spawn_piece* spawn = game->take_pooled<action_spawn_piece>();
    spawn->init(player, piece->controller, piece, cell, false);
    out.push_back(game->make_single_action_group(spawn));
    return false;
}
