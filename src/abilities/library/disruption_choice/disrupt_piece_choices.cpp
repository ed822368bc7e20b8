/*
 * Builds the alternatives for disrupting one chosen piece into a caller-supplied pending list.
 * Whether the game is inside a battle decides between immediate disrupt actions and marks. Inside
 * a regular attack, each mark receives the attack's list of settled pieces. Every action comes
 * pooled from the game and has its parent set before it is appended.
 */
#include "abilities/library/disruption_choice/disrupt_piece_choices.h"

#include "abilities/framework/ability.h"
#include "actions/action_disrupt.h"
#include "actions/action_mark_for_disruption.h"
#include "actions/action_pass_on_may.h"
#include "actions/action_regular_attack.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/permission_hook_runners.h"
#include "players/player.h"

namespace {

// The running strike's list of the pieces its marking has already settled,
// or null outside a strike.
std::vector<piece*>* running_attack_marks(game_state* game) {
    // Only a regular attack supplies a list; any other running battle type yields null, so marks
    // built during it get no list.
    action* battle = game->current_battle;
    if (battle == nullptr || battle->type_id != action_regular_attack::class_type_id) return nullptr;
    return &static_cast<action_regular_attack*>(battle)->judged_pieces;
}

}  // namespace

void offer_disrupt_piece_choices(game_state* game, ability* source, const condition_list& conditions, bool may,
                                 std::vector<action*>& pending) {
    // Combat is decided by any running battle, not only a regular attack.
    const bool in_combat = game->current_battle != nullptr;
    std::vector<piece*>* marks = in_combat ? running_attack_marks(game) : nullptr;
    // pending may already hold actions, so the size at entry is kept. Example: entering with 2
    // actions and finding no candidate leaves the size at 2, equal to first, so no pass is added.
    const std::size_t first = pending.size();
    for (piece* candidate : game->all_pieces) {
        if (!piece_conditions_met(conditions, game, source, candidate)) continue;
        // Disruption-permission hooks run after the conditions, so a refused piece is simply never
        // offered.
        if (!run_can_be_disrupted_checks(game->can_be_disrupted_checks, game, candidate)) continue;
        ::player* disrupting = candidate->controller->opponent;
        action* alternative;
        if (in_combat) {
            action_mark_for_disruption* mark = game->take_pooled<action_mark_for_disruption>();
            mark->init(disrupting, candidate, marks);
            alternative = mark;
        } else {
            action_disrupt* disrupt = game->take_pooled<action_disrupt>();
            disrupt->init(disrupting, candidate, false);
            alternative = disrupt;
        }
        alternative->set_parent(game, source->parent);
        pending.push_back(alternative);
    }
    // Without may, or with no candidate added in this call, the list ends here.
    if (pending.size() == first || !may) return;
    action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
    pass->init(source->player, source->owner->controller, source->owner, source->desc);
    pass->set_parent(game, source);
    pending.push_back(pass);
}
