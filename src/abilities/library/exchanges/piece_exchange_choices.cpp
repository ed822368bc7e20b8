/*
 * Builds the menu of piece swaps for the exchange abilities and reports the one picked.
 * offer_piece_exchange_choices sorts every piece by name into the caller's scratch, then tests
 * each ordered pair against both condition lists, exchange_pair_may_move and the zone-entry hooks.
 * Each surviving pair gets one effect_exchange_pieces and is recorded in scratch.offered, so its
 * mirror is dropped. report_piece_exchange later turns the chosen child into the resolved event.
 */
#include "abilities/library/exchanges/piece_exchange_choices.h"

#include <utility>

#include "abilities/framework/ability.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_exchange_pieces.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

namespace {

// Room for every piece of two full warbands, and for the pairs among them.
const std::size_t exchange_piece_room = 64;
const std::size_t exchange_pair_room = 512;

// Matches an ordered pair exactly; the caller passes (p2, p1) to find the mirror of an earlier
// offer.
bool exchange_pair_offered(const std::vector<std::pair<piece*, piece*>>& offered, piece* a, piece* b) {
    for (const std::pair<piece*, piece*>& pair : offered)
        if (pair.first == a && pair.second == b) return true;
    return false;
}

// Whether the two pieces may swap zones, before the entry checks.
bool exchange_pair_may_move(game_state* game, ability* source, piece* p1, piece* p2,
                            const std::vector<std::pair<piece*, piece*>>& offered) {
    // A source with no owner counts as having no controller, which takes the non-human branch.
    const ::player* controller = source->owner != nullptr ? source->owner->controller : nullptr;
    // For a human controller while nobody searches, every pair passes this first test, even two
    // pieces of one zone; otherwise the two pieces must stand in different zones.
    bool verdict = controller != nullptr && controller->is_human && !game->anyone_searching()
                       ? true
                       : p1->zone != p2->zone;
    // A piece held by another player than its owner swaps only onto the board.
    if (p1->controller != p1->owner && !is_board_cell(p2->zone)) verdict = false;
    if (p2->controller != p2->owner && !is_board_cell(p1->zone)) verdict = false;
    // Drops (p1, p2) when (p2, p1) was offered already, so each unordered pair keeps the
    // orientation met first in name order.
    if (exchange_pair_offered(offered, p2, p1)) verdict = false;
    // The can-move hooks run only when both pieces stand on board cells; a swap involving an
    // off-board zone skips them.
    if (verdict && is_board_cell(p1->zone) && is_board_cell(p2->zone)) {
        verdict = run_can_move_checks(game->can_move_checks, game, p1->controller, p1) &&
                  run_can_move_checks(game->can_move_checks, game, p2->controller, p2);
    }
    return verdict;
}

}  // namespace

piece_exchange_scratch::piece_exchange_scratch() {
    // Reserved once per ability; the clear() calls below keep this capacity for later offers.
    sorted.reserve(exchange_piece_room);
    offered.reserve(exchange_pair_room);
}

void offer_piece_exchange_choices(game_state* game, ability* source, const condition_list& first_conditions,
                                  const condition_list& second_conditions, bool may, piece_exchange_scratch& scratch) {
    // An insertion sort: stable (pieces of one name keep the game's order)
    // and, unlike the library's stable sort, free of allocation.
    scratch.sorted.clear();
    // Each new piece moves left past every earlier piece it sorts before. Names B, A, B' give [B],
    // then [A, B], then [A, B, B'], since piece_name_less(B', B) is false.
    for (piece* p : game->all_pieces) {
        scratch.sorted.push_back(p);
        for (std::size_t i = scratch.sorted.size() - 1; i > 0 && piece_name_less(p, scratch.sorted[i - 1]); --i)
            std::swap(scratch.sorted[i], scratch.sorted[i - 1]);
    }
    scratch.offered.clear();
    for (piece* p1 : scratch.sorted) {
        if (!piece_conditions_met(first_conditions, game, source, p1)) continue;
        for (piece* p2 : scratch.sorted) {
            // A piece is never paired with itself, though one piece may be first in some pairs and
            // second in others.
            if (p2 == p1 || !piece_conditions_met(second_conditions, game, source, p2)) continue;
            if (!exchange_pair_may_move(game, source, p1, p2, scratch.offered)) continue;
            // Swapping two pieces of one player changes no count: stacking
            // limits are waived then.
            const bool same = p1->controller == p2->controller;
            // Each piece must be allowed into the other's current zone under its own controller,
            // or the pair is skipped.
            if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, p2->zone, p1, p1->controller, same,
                                           false) ||
                !run_can_enter_zone_checks(game->can_enter_zone_checks, game, p1->zone, p2, p2->controller, same,
                                           false)) {
                continue;
            }
            // A pooled effect is initialised per pair; the pair is recorded only after it is
            // offered, so only offered pairs enter the mirror test.
            effect_exchange_pieces* swap = game->take_pooled<effect_exchange_pieces>();
            swap->init(source->player, source, p1, p2);
            source->offer_alternative(game, swap);
            scratch.offered.push_back(std::make_pair(p1, p2));
        }
    }
    // A pass is added only when pending_actions is not empty and may is set.
    if (source->pending_actions.empty() || !may) return;
    action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
    // The pass reads the owner's controller, so the source must have an owner by this point.
    pass->init(source->player, source->owner->controller, source->owner, source->desc);
    source->offer_alternative(game, pass);
}

void report_piece_exchange(game_state* game, action* child, ability* source, int category) {
    // Children of any other type raise nothing.
    if (child->type_id == action_pass_on_may::class_type_id) {
        source->raise_resolved_untargeted(game, category);
    } else if (child->type_id == effect_exchange_pieces::class_type_id) {
        effect_exchange_pieces* swap = static_cast<effect_exchange_pieces*>(child);
        // scratch_targets is overwritten: group_a's pieces, then group_b's, so the event lists the
        // first piece's side first.
        source->scratch_targets.assign(swap->group_a.begin(), swap->group_a.end());
        source->scratch_targets.insert(source->scratch_targets.end(), swap->group_b.begin(), swap->group_b.end());
        source->raise_resolved(game, source->scratch_targets, category);
    }
}
