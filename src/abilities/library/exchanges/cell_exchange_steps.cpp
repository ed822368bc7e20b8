/*
 * Choosing two board cells and swapping their pieces. offer_cell_pair_choices appends one
 * choose-two-zones action per qualifying pair to the source's pending actions, optionally followed
 * by a pass. exchange_cell_pieces later reads whichever child was picked and carries out the swap.
 * The caller-owned scratch holds the pairs offered so far during the offer, and the leaving pieces
 * during the exchange. Each function clears the lists it uses first, so one scratch serves
 * repeated resolutions.
 */
#include "abilities/library/exchanges/cell_exchange_steps.h"

#include "abilities/framework/ability.h"
#include "actions/action_choose_two_zones.h"
#include "actions/action_pass_on_may.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/state_change.h"
#include "players/player.h"

namespace {

// Room for every pair of the 25 cells, and for the pieces of a full cell.
const std::size_t cell_pair_room = 300;
const std::size_t cell_piece_room = 64;

// A linear search comparing ordered pairs; the caller passes the pair reversed to detect the
// mirror of an offer already made.
bool cell_pair_offered(const std::vector<std::pair<zone*, zone*>>& offered, zone* a, zone* b) {
    for (const std::pair<zone*, zone*>& pair : offered)
        if (pair.first == a && pair.second == b) return true;
    return false;
}

// The pieces of from that may go to to and pass the conditions, in the
// cell's order.
void collect_leaving_pieces(game_state* game, ability* source, zone* from, zone* to, const condition_list& conditions,
                            std::vector<piece*>& out) {
    out.clear();
    for (piece* p : from->pieces) {
        // The checks run in order: move permission, then entry into the other cell, then the
        // ability's conditions. Any refusal keeps the piece in its cell.
        if (!run_can_move_checks(game->can_move_checks, game, p->controller, p)) continue;
        if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, to, p, p->controller, true, false)) continue;
        if (!piece_conditions_met(conditions, game, source, p)) continue;
        out.push_back(p);
    }
}

void file_leaving_pieces(game_state* game, zone* from, zone* to, const std::vector<piece*>& leaving) {
    for (piece* p : leaving) {
        // Removal from the old cell's list goes through the journal, so a search can take it back.
        game->journal_piece_list(STATE_CHANGE_OP_REMOVE, &from->pieces, p);
        game->add_piece_to_zone(to, p);
    }
}

}  // namespace

cell_exchange_scratch::cell_exchange_scratch() {
    // Reserving up front lets later clear-and-fill calls reuse the same storage.
    offered.reserve(cell_pair_room);
    leaving_first.reserve(cell_piece_room);
    leaving_second.reserve(cell_piece_room);
}

void offer_cell_pair_choices(game_state* game, ability* source, const condition_list& first_cell_conditions,
                             const condition_list& second_cell_conditions, bool may, cell_exchange_scratch& scratch) {
    piece* owner = source->owner;
    ::player* controller = owner != nullptr ? owner->controller : nullptr;
    scratch.offered.clear();
    for (zone* z1 : game->cells) {
        // Empty cells are never paired; a pair needs pieces on both sides.
        if (z1->pieces.empty()) continue;
        if (!zone_conditions_met(first_cell_conditions, game, source, owner, owner, controller, z1)) continue;
        for (zone* z2 : game->cells) {
            if (z2 == z1 || z2->pieces.empty()) continue;
            if (!zone_conditions_met(second_cell_conditions, game, source, owner, owner, controller, z2)) continue;
            // A pair already offered the other way round is skipped, so each unordered pair
            // appears once. Example: if cells A and B each pass both condition lists and A comes
            // first, (A, B) is offered and (B, A) is skipped.
            if (cell_pair_offered(scratch.offered, z2, z1)) continue;
            action_choose_two_zones* choice = game->take_pooled<action_choose_two_zones>();
            choice->init(source->player, z1, z2, source->desc);
            source->offer_alternative(game, choice);
            scratch.offered.push_back(std::make_pair(z1, z2));
        }
    }
    // The test looks at the whole pending list, which includes any alternatives that were there
    // before this call.
    if (source->pending_actions.empty() || !may) return;
    action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
    pass->init(source->player, controller, owner, source->desc);
    source->offer_alternative(game, pass);
}

void exchange_cell_pieces(game_state* game, action* child, ability* source, const condition_list& first_conditions,
                          const condition_list& second_conditions, int category, cell_exchange_scratch& scratch) {
    if (child->type_id == action_pass_on_may::class_type_id) {
        source->raise_resolved_untargeted(game, category);
        return;
    }
    // Any child other than a pass or a cell choice does nothing and raises no report.
    if (child->type_id != action_choose_two_zones::class_type_id) return;
    const action_choose_two_zones* chosen = static_cast<const action_choose_two_zones*>(child);
    zone* z1 = chosen->first_zone;
    zone* z2 = chosen->second_zone;
    // Both lists are complete before any piece moves: the swap is one step.
    collect_leaving_pieces(game, source, z1, z2, first_conditions, scratch.leaving_first);
    collect_leaving_pieces(game, source, z2, z1, second_conditions, scratch.leaving_second);
    file_leaving_pieces(game, z1, z2, scratch.leaving_first);
    file_leaving_pieces(game, z2, z1, scratch.leaving_second);
    // The events come once every piece stands in its new cell.
    for (piece* p : scratch.leaving_first) game->raise_piece_zone_events(p->zone, z1, p, false);
    for (piece* p : scratch.leaving_second) game->raise_piece_zone_events(p->zone, z2, p, false);
    // scratch_targets is the source's reused list; assigning and then inserting keeps it from
    // allocating on a warm path.
    source->scratch_targets.assign(scratch.leaving_first.begin(), scratch.leaving_first.end());
    source->scratch_targets.insert(source->scratch_targets.end(), scratch.leaving_second.begin(),
                                   scratch.leaving_second.end());
    source->raise_resolved(game, source->scratch_targets, category);
}
