#include "journal/hooks/permission_hook_runners.h"

#include <cstddef>

#include "game/game_state.h"
#include "game/piece.h"

namespace {

// ANDs the answers of the hooks of one layer into the result. The answer
// slot is shared by all hooks of the call and never reset, so a hook that
// answers without writing repeats the answer before it.
template <typename Hook, typename... Args>
bool and_answers(const typename hook_list<Hook>::layer_type& layer, bool* slot, bool result, game_state* game,
                 bool* answered, Args... args) {
    for (std::size_t i = 0; i < layer.size(); ++i) {
        if ((*layer[i])(slot, game, args...)) {
            if (answered != nullptr) *answered = true;
            result = result && *slot;
        }
    }
    return result;
}

// Layer 0, then the default rule when no layer-0 hook answered, then the
// vetoes of layer 2.
template <typename Hook, typename Default, typename... Args>
bool permission(hook_list<Hook>& list, Default default_rule, game_state* game, Args... args) {
    bool slot = true;
    bool answered = false;
    bool result = and_answers<Hook>(list.layers[HOOK_LAYER_REPLACE], &slot, true, game, &answered, args...);
    if (!answered) result = default_rule();
    return and_answers<Hook>(list.layers[HOOK_LAYER_RESTRICT], &slot, result, game, nullptr, args...);
}

}  // namespace

bool run_can_be_disrupted_checks(hook_list<bool_piece_hook>& list, game_state* game, piece* p) {
    return permission(list, []() { return true; }, game, p);
}

bool run_can_be_destroyed_checks(hook_list<bool_piece_hook>& list, game_state* game, piece* p) {
    return permission(list, []() { return true; }, game, p);
}

bool run_piece_match_checks(hook_list<bool_piece_piece_hook>& list, game_state* game, piece* a, piece* b) {
    return permission(list, [a, b]() { return a != b && a->name == b->name; }, game, a, b);
}

bool run_can_use_ability_checks(hook_list<bool_piece_ability_hook>& list, game_state* game, piece* owner,
                                ability* a) {
    bool slot = true;
    return and_answers<bool_piece_ability_hook>(list.layers[HOOK_LAYER_RESTRICT], &slot, true, game, nullptr, owner,
                                                a);
}
