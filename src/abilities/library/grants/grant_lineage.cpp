/*
 * Adds one lineage to a piece's lineage list through a hook in the modify layer, when the grant is
 * in force and usable and the piece passes its conditions. bind fills hook_function before apply
 * registers its address.
 */
#include "abilities/library/grants/grant_lineage.h"

#include <algorithm>

#include "abilities/library/grants/re_entry_guard.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"

grant_lineage::grant_lineage(piece* owner_, int lineage_, const condition_list& piece_conditions_,
                             const std::string& desc_, const std::string& desc_long_)
    : static_ability(class_type_id, owner_), piece_conditions(piece_conditions_), lineage(lineage_), guard(false) {
    desc = desc_;
    desc_long = desc_long_;
}

void grant_lineage::bind(game_state*, const std::vector<piece*>&) {
    hook_function = [this](std::vector<int>& out, game_state* g, piece* asked) { return hook(out, g, asked); };
}

void grant_lineage::apply(game_state* game) {
    add_hook(game, game->lineage_modifiers, HOOK_LAYER_MODIFY, &hook_function);
}

void grant_lineage::unapply(game_state* game) {
    remove_hook(game, game->lineage_modifiers, HOOK_LAYER_MODIFY, &hook_function);
}

bool grant_lineage::hook(std::vector<int>& out, game_state* game, piece* asked) {
    if (guard) return false;
    // Set before is_active and can_use as well: a situation condition that
    // asks for lineages must not enter this hook again without end.
    const re_entry_guard scope(guard);
    if (!is_active(game) || !can_use(game)) return false;
    if (!piece_conditions_met(piece_conditions, game, this, asked)) return false;
    // A lineage the piece already shows is not added twice, and the hook then reports no change.
    if (std::find(out.begin(), out.end(), lineage) != out.end()) return false;
    out.push_back(lineage);
    return true;
}
