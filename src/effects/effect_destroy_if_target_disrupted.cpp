/*
 * Replaces the disruption of one target piece with its destruction, or with a mark for
 * destruction, through a hook in the replace layer of the piece-disrupted hooks. When the target
 * cannot be destroyed, the hook runs the normal disruption itself. During that nested run, the
 * busy flag, held by a scope object, makes this hook decline so that it does not take over its own
 * call.
 */
#include "effects/effect_destroy_if_target_disrupted.h"

#include "abilities/framework/ability.h"
#include "actions/action_destroy.h"
#include "actions/action_mark_for_destruction.h"
#include "game/game_state.h"
#include "journal/hooks/hook_registration.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/piece_destruction.h"

namespace {

// Clears the effect's busy flag on every way out of the hook.
class disrupted_target_busy_scope {
public:
    // Holds a reference to the flag, so the flag must outlive the scope; copying is deleted so
    // that only one scope clears it.
    explicit disrupted_target_busy_scope(bool& flag) : flag_(flag) { flag_ = true; }
    ~disrupted_target_busy_scope() { flag_ = false; }
    disrupted_target_busy_scope(const disrupted_target_busy_scope&) = delete;
    disrupted_target_busy_scope& operator=(const disrupted_target_busy_scope&) = delete;

private:
    bool& flag_;
};

}  // namespace

effect_destroy_if_target_disrupted::effect_destroy_if_target_disrupted()
    : busy(false), mark_only(false), target(nullptr) {
    type_id = class_type_id;
    hook_function = [this](game_state* game, ::piece* disrupted, ::zone* destination) {
        return hook(game, disrupted, destination);
    };
}

void effect_destroy_if_target_disrupted::init(::player* controller, ability* source_, ::piece* target_,
                                              bool mark_only_) {
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Destroy creature if target disrupted : ");
    description.append(source_text.text_of(source_));
    target = target_;
    mark_only = mark_only_;
    init_base(controller, nullptr);
}

bool effect_destroy_if_target_disrupted::execute(game_state* game, action_group_list&) {
    register_hook(game, game->piece_disrupted_hooks, HOOK_LAYER_REPLACE, &hook_function, this);
    return false;
}

void effect_destroy_if_target_disrupted::expire(game_state* game, int) {
    unregister_hook(game, game->piece_disrupted_hooks, HOOK_LAYER_REPLACE, &hook_function, this);
}

bool effect_destroy_if_target_disrupted::hook(game_state* game, ::piece* disrupted, ::zone* destination) {
    // busy is tested first: the nested resolve_piece_disruption reaches this same hook again, and
    // it must decline there.
    if (busy || disrupted != target) return false;
    disrupted_target_busy_scope scope(busy);

    if (!run_can_be_destroyed_checks(game->can_be_destroyed_checks, game, target)) {
        // The usual disruption, without this hook.
        resolve_piece_disruption(game->piece_disrupted_hooks, game, target, destination);
        // True even here, because the nested call has already carried out the disruption.
        return true;
    }
    action* instead;
    if (mark_only) {
        action_mark_for_destruction* mark = game->take_pooled<action_mark_for_destruction>();
        mark->init(player, target, player, nullptr);
        instead = mark;
    } else {
        action_destroy* destroy = game->take_pooled<action_destroy>();
        destroy->init(player, target, player);
        instead = destroy;
    }
    // Queued as a group of its own, so the action runs after the current one instead of inside the
    // hook.
    game->queue_action_group(game->make_single_action_group(instead));
    return true;
}
