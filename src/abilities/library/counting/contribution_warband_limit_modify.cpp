/*
 * Replaces the warband-limit contribution of its own piece. bind fills the hook and registers it
 * at once in the replace layer of the game's warband total limit modifiers. enable and disable are
 * empty, so entering or leaving play never registers or removes it. The hook counts the earlier
 * pieces with the given name under the owner's controller and answers amount_towards when that
 * count is in range.
 */
#include "abilities/library/counting/contribution_warband_limit_modify.h"

#include <utility>

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/hook_list.h"

contribution_warband_limit_modify::contribution_warband_limit_modify(piece* owner_, const std::string& name_,
                                                                     int num_to_not_count_, int amount_towards_,
                                                                     const std::string& desc_,
                                                                     const std::string& desc_long_)
    : static_ability(class_type_id, owner_),
      num_to_not_count(num_to_not_count_),
      amount_towards(amount_towards_),
      name(name_) {
    desc = desc_;
    desc_long = desc_long_;
    persistent = true;
}

void contribution_warband_limit_modify::bind(game_state* game, const std::vector<piece*>&) {
    // The piece lists arrive by value and are moved on to hook, which ignores the warband list.
    hook_callback = [this](int* contribution, game_state* g, piece* counted, piece_list warband, piece_list earlier) {
        return hook(contribution, g, counted, std::move(warband), std::move(earlier));
    };
    // Registered here because enable and disable below do nothing; only unapply takes it off.
    apply(game);
}

void contribution_warband_limit_modify::enable(game_state*, ::zone*, ::zone*, bool) {}

void contribution_warband_limit_modify::disable(game_state*, ::zone*) {}

void contribution_warband_limit_modify::apply(game_state* game) {
    add_hook(game, game->warband_total_limit_modifiers, HOOK_LAYER_REPLACE, &hook_callback);
}

void contribution_warband_limit_modify::unapply(game_state* game) {
    remove_hook(game, game->warband_total_limit_modifiers, HOOK_LAYER_REPLACE, &hook_callback);
}

bool contribution_warband_limit_modify::hook(int* contribution, game_state* game, piece* counted, piece_list,
                                             piece_list earlier) {
    // Although the hook stays registered, it still answers nothing when is_active or can_use
    // refuses.
    if (!is_active(game) || !can_use(game)) return false;
    // Only the owner's own contribution is changed; for any other counted piece the usual count
    // stands.
    if (counted != owner) return false;
    int named = 0;
    for (const piece* p : earlier) {
        // Only exact name matches count, and only among the earlier pieces whose controller is the
        // owner's controller.
        if (p->name == name && p->controller == owner->controller) ++named;
    }
    // For example, with num_to_not_count 2, a named count of 1 or 2 gives amount_towards, while 0
    // or 3 leaves the usual count. With num_to_not_count 0 the rule always applies, even with no
    // named pieces.
    if (num_to_not_count >= 1 && (named < 1 || named > num_to_not_count)) return false;
    *contribution = amount_towards;
    return true;
}
