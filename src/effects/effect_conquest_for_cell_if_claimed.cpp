/*
 * Makes one cell worth a given value to one player at conquest, through a hook in the replace
 * layer of the cell-conquest modifiers. With claim, it also sets the cell's bit in that player's
 * side scoring mask. The hook is bound as a named functor, so other_claim_in_force can recognise
 * sibling effects in the same layer through target<>() and read their fields. execute sets the bit
 * before it registers the hook. expire unregisters first, then keeps the bit only where the cell
 * scores for that side by the rules or another claim still holds it.
 */
#include "effects/effect_conquest_for_cell_if_claimed.h"

#include <cstddef>
#include <vector>

#include "abilities/framework/ability.h"
#include "effects/effect_number_text.h"
#include "game/game_state.h"
#include "game/zone.h"
#include "journal/hooks/hook_registration.h"
#include "players/player.h"

namespace {

// The callable bound into hook_function: a type of its own, so that the
// claims in force can be told apart from the other hooks of the list and
// traced back to their effects.
struct claimed_cell_conquest_call {
    effect_conquest_for_cell_if_claimed* self;
    bool operator()(int* out_value, game_state* game, zone* asked_cell, player* asker) const {
        return self->hook(out_value, game, asked_cell, asker);
    }
};

// Maps a player to index 0 (silver) or 1, the index into scoring_cell_masks and scoring_cell.
int claimed_cell_side(const player* p) { return p->is_silver ? 0 : 1; }

}  // namespace

effect_conquest_for_cell_if_claimed::effect_conquest_for_cell_if_claimed()
    : value(0), cell(nullptr), scoring_player(nullptr), claim(false) {
    type_id = class_type_id;
    hook_function = claimed_cell_conquest_call{this};
}

void effect_conquest_for_cell_if_claimed::init(::player* controller, ability* source_, ::player* scoring_player_,
                                               int value_, ::zone* cell_, bool claim_) {
    init_base(controller, source_);
    scoring_player = scoring_player_;
    value = value_;
    cell = cell_;
    claim = claim_;
    // Built in place, so that a reused object keeps its text's storage.
    description.assign(scoring_player_->name);
    description.append(" scores ");
    append_number(description, nullptr, value_);
    description.append(" for cell ").append(cell_->name).append(" this turn");
}

bool effect_conquest_for_cell_if_claimed::execute(game_state* game, action_group_list&) {
    if (claim) {
        int& mask = game->scoring_cell_masks[claimed_cell_side(scoring_player)];
        // OR keeps the bits of other cells already set in the mask.
        game->journal_set_int(&mask, mask | cell->mask);
    }
    register_hook(game, game->cell_conquest_modifiers, HOOK_LAYER_REPLACE, &hook_function, this);
    return false;
}

void effect_conquest_for_cell_if_claimed::expire(game_state* game, int) {
    unregister_hook(game, game->cell_conquest_modifiers, HOOK_LAYER_REPLACE, &hook_function, this);
    if (!claim) return;
    const int side = claimed_cell_side(scoring_player);
    int& mask = game->scoring_cell_masks[side];
    // Example: two claims on C3 for the same side. The first to expire still finds the other
    // registered, so keep is true and the bit stays. The second finds none, and unless C3 scores
    // for that side by the rules, the bit is cleared.
    const bool keep = cell->scoring_cell[side] || other_claim_in_force(game);
    const int wanted = keep ? (mask | cell->mask) : (mask & ~cell->mask);
    // Writes only on a real change, so an unchanged mask adds nothing to the journal.
    if (wanted != mask) game->journal_set_int(&mask, wanted);
}

bool effect_conquest_for_cell_if_claimed::hook(int* out_value, game_state* game, ::zone* asked_cell,
                                               ::player* asker) {
    if (asker != scoring_player || asked_cell != cell) return false;
    // Without claim the answer depends on the current mask, which the rules or other claims may
    // have set.
    if (!claim && (game->scoring_cell_masks[claimed_cell_side(asker)] & cell->mask) == 0) return false;
    *out_value = value;
    return true;
}

bool effect_conquest_for_cell_if_claimed::other_claim_in_force(const game_state* game) const {
    const int side = claimed_cell_side(scoring_player);
    const std::vector<int_zone_player_hook*>& hooks = game->cell_conquest_modifiers.layers[HOOK_LAYER_REPLACE];
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        const claimed_cell_conquest_call* call = hooks[i]->target<claimed_cell_conquest_call>();
        // Hooks of any other callable type give null and are skipped, and so is this effect's own
        // hook.
        if (call == nullptr || call->self == this) continue;
        const effect_conquest_for_cell_if_claimed* other = call->self;
        if (other->claim && other->cell == cell && claimed_cell_side(other->scoring_player) == side) return true;
    }
    return false;
}
