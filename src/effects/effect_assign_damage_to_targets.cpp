/*
 * Pooled effect that offers one damage assignment per target that still qualifies, all in one
 * action group. init copies the targets and the piece conditions; execute rebuilds the offered
 * list from them each time, taking a pooled action_assign_damage per qualifying target and making
 * this effect its parent. When one of those children finishes, on_sub_action_done removes its
 * piece from targets through the journal, so a later execute offers only the rest.
 */
#include "effects/effect_assign_damage_to_targets.h"

#include "abilities/catalogue/ability_damage_source_flags.h"
#include "abilities/framework/ability.h"
#include "actions/action_assign_damage.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/state_change.h"

effect_assign_damage_to_targets::effect_assign_damage_to_targets() : amount(0) {
    type_id = class_type_id;
}

void effect_assign_damage_to_targets::init(::player* controller, ability* source_,
                                           const std::vector<piece*>& targets_, int amount_,
                                           const condition_list& piece_conditions_) {
    init_base(controller, source_);
    targets.assign(targets_.begin(), targets_.end());
    piece_conditions.assign(piece_conditions_.begin(), piece_conditions_.end());
    amount = amount_;
    description.assign("Assign damage to targets");
}

bool effect_assign_damage_to_targets::execute(game_state* game, action_group_list& out) {
    ability* by = dynamic_cast<ability*>(source);
    const int flags = ability_damage_source_flags(by);
    // offered is reused across calls, so clearing it first keeps the actions of an earlier execute
    // out of the new group.
    offered.clear();
    for (piece* target : targets) {
        // A target is offered only when piece_conditions_met accepts it and the game's
        // can-assign-damage checks accept it for the ability's damage-source flags.
        if (!piece_conditions_met(piece_conditions, game, by, target)) continue;
        if (!run_can_assign_damage_checks(game->can_assign_damage_checks, game, target, flags)) continue;
        action_assign_damage* deal = game->take_pooled<action_assign_damage>();
        deal->init(player, by, target, amount);
        deal->set_parent(game, this);
        offered.push_back(deal);
    }
    if (offered.empty()) return false;
    out.push_back(game->make_action_group(offered));
    // The result counts the targets held before filtering: with 3 targets of which 1 qualifies, a
    // group of one is offered and the result is true; with no qualifying target nothing is pushed
    // and the result is false.
    return targets.size() > 1;
}

void effect_assign_damage_to_targets::on_sub_action_done(game_state* game, action* child, bool) {
    // A null child, or a child of any other type, leaves the targets untouched; the removal itself
    // goes through the journal.
    if (child == nullptr || child->type_id != action_assign_damage::class_type_id) return;
    game->journal_piece_list(STATE_CHANGE_OP_REMOVE, &targets, static_cast<action_assign_damage*>(child)->piece);
}
