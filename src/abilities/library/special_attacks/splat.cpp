/*
 * Implements Splat as a phase-exit trigger. After an initiative phase where some player would skip
 * spawning, it offers the owner's controller a sacrifice or a pass. on_sub_action_done moves state
 * from 1 to 2 when the sacrifice finishes, or to 3 on a pass. Resolve then walks splat_cell and
 * its adjacent cells and offers every unattacked enemy of the first cell that has any. Each
 * finished attack is detached from the ability and its defender is recorded in attacked_pieces, so
 * the next resolve skips that defender and moves on.
 */
#include "abilities/library/special_attacks/splat.h"

#include <algorithm>
#include <string>

#include "abilities/library/special_attacks/special_attack_steps.h"
#include "actions/action_pass_on_may.h"
#include "actions/action_sacrifice_piece.h"
#include "actions/action_special_attack.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/state_change.h"
#include "turns/phase_sequence.h"

namespace {

const int splat_step_sacrifice = 1;
const int splat_step_attack = 2;
const int splat_step_passed = 3;

// Room for every piece of two full warbands.
const std::size_t splat_attacked_room = 64;

// Whether some player would skip the coming spawn phase. Both players are
// asked.
bool splat_someone_skips_spawn(game_state* game) {
    // Each player is checked through the gets_spawn_phase_checks hooks, and the answer is true
    // when either of them gets no spawn phase.
    const bool silver_spawns = run_gets_spawn_phase_checks(game->gets_spawn_phase_checks, game, game->silver_player);
    const bool gold_spawns = run_gets_spawn_phase_checks(game->gets_spawn_phase_checks, game, game->gold_player);
    return !silver_spawns || !gold_spawns;
}

}  // namespace

splat::splat(piece* owner_, int amount_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_PHASE_EXIT), amount(amount_), splat_cell(nullptr) {
    state = splat_step_sacrifice;
    attacked_pieces.reserve(splat_attacked_room);
    const std::string x = std::to_string(amount);
    desc = "Splat " + x;
    desc_long = "At the end of an initiative phase after which a player skips their spawn phase, you may sacrifice "
                "this creature to make a separate " +
                x + "-power attack against each local and adjacent enemy.";
}

splat::~splat() {}

bool splat::should_trigger(game_state* game, void* event_data, bool* resolve_flag) {
    if (!triggered_ability::should_trigger(game, event_data, resolve_flag)) return false;
    // Only the exit of the initiative phase counts; the phase is read at the sequence's current
    // index.
    if (game->phases->phase_id_at(game->phases->current_index()) != PHASE_ID_INITIATIVE) return false;
    return splat_someone_skips_spawn(game);
}

void splat::reset(game_state* game, void*) {
    // Each new trigger starts at the sacrifice step and forgets the defenders of any earlier
    // resolution.
    game->journal_set_int(&state, splat_step_sacrifice);
    if (!attacked_pieces.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &attacked_pieces, nullptr);
}

bool splat::resolve(game_state* game) {
    if (state == splat_step_sacrifice) {
        // The owner must stand in a board cell, since that cell is the centre of every attack.
        if (!is_board_cell(owner->zone)) return false;
        // The spawn condition is asked again at resolution, as it may have changed since the
        // trigger.
        if (!splat_someone_skips_spawn(game)) return false;
        // The cell is recorded before the sacrifice because a sacrificed owner no longer stands in
        // it, and step 2 needs it.
        game->journal_set_zone(&splat_cell, owner->zone);
        action_sacrifice_piece* sacrifice = game->take_pooled<action_sacrifice_piece>();
        sacrifice->init(player, owner, desc);
        // The sacrifice and the pass are both alternatives with the ability as parent. Whichever
        // finishes reaches on_sub_action_done and sets the next step.
        offer_alternative(game, sacrifice);
        action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
        pass->init(player, owner->controller, owner, desc);
        offer_alternative(game, pass);
        return true;
    }
    // The passed step and any other state end the resolution with nothing offered.
    if (state != splat_step_attack || splat_cell == nullptr) return false;

    // The splat cell, then its orthogonal neighbours in their order.
    const std::size_t zone_count = splat_cell->adjacent.size() + 1;
    for (std::size_t z = 0; z < zone_count; ++z) {
        // z 0 is the splat cell itself and z k is adjacent[k-1]; for example, a cell with 4
        // neighbours gives a zone_count of 5.
        zone* cell = z == 0 ? splat_cell : splat_cell->adjacent[z - 1];
        for (std::size_t i = 0; i < cell->pieces.size(); ++i) {
            piece* candidate = cell->pieces[i];
            if (!game->is_enemy_creature(owner->controller, candidate)) continue;
            if (std::find(attacked_pieces.begin(), attacked_pieces.end(), candidate) != attacked_pieces.end()) {
                continue;
            }
            // Attacks go from the recorded splat cell, not from the owner's current zone, and
            // report back so that each end is recorded.
            offer_owner_attack(game, this, desc, splat_cell, amount, candidate, true);
        }
        // Stops at the first cell that offered an attack. Later cells wait until a later resolve
        // finds no unattacked enemy left in the earlier ones.
        if (!pending_actions.empty()) return true;
    }
    // No cell had an unattacked enemy, so the resolution ends.
    return false;
}

void splat::on_sub_action_done(game_state* game, action* child, bool child_more) {
    switch (child->type_id) {
    case action_pass_on_may::class_type_id:
        game->journal_set_int(&state, splat_step_passed);
        break;
    case action_sacrifice_piece::class_type_id:
        game->journal_set_int(&state, splat_step_attack);
        break;
    case action_special_attack::class_type_id: {
        if (child_more) break;
        // Detaches the finished attack from the ability before recording it.
        child->set_parent(game, nullptr);
        const action_special_attack* attack = static_cast<const action_special_attack*>(child);
        if (!attack->defenders.empty()) {
            // Recording the defender keeps later resolves from offering it again, even if it has
            // moved into another of the cells.
            game->journal_piece_list(STATE_CHANGE_OP_ADD, &attacked_pieces, attack->defenders.front());
        }
        // Journaled only when not already set, so damage is handled before the next attack.
        if (!game->handle_damage_between_steps) game->journal_set_bool(&game->handle_damage_between_steps, true);
        break;
    }
    default:
        break;
    }
}
