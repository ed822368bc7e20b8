#include "abilities/library/grants/gain_aspects.h"

#include "abilities/library/grants/aspect_appending.h"
#include "abilities/library/grants/re_entry_guard.h"
#include "conditions/condition.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/hooks/aspect_question_pass.h"
#include "journal/hooks/hook_list.h"
#include "journal/hooks/list_hook_runners.h"

gain_aspects::gain_aspects(piece* owner_, const condition_list& piece_conditions_,
                           const condition_list& aspect_piece_conditions_, const std::string& desc_,
                           const std::string& desc_long_)
    : static_ability(class_type_id, owner_),
      piece_conditions(piece_conditions_),
      aspect_piece_conditions(aspect_piece_conditions_),
      evaluating(false) {
    desc = desc_;
    desc_long = desc_long_;
}

void gain_aspects::bind(game_state*, const std::vector<piece*>&) {
    hook_function = hook_call{this};
}

void gain_aspects::apply(game_state* game) {
    add_hook(game, game->aspect_modifiers, HOOK_LAYER_MODIFY, &hook_function);
}

void gain_aspects::unapply(game_state* game) {
    remove_hook(game, game->aspect_modifiers, HOOK_LAYER_MODIFY, &hook_function);
}

bool gain_aspects::hook(std::vector<int>& out, game_state* game, piece*) {
    if (evaluating) return false;
    // The grant does not depend on the piece asked: within a pass of
    // questions that change nothing it is computed once.
    if (aspect_question_pass::needs_answer(game, granted_pass_)) collect_granted(game);
    return append_missing_values(out, granted_);
}

void gain_aspects::collect_granted(game_state* game) {
    granted_.clear();
    // The guard also covers the enabling test: a piece condition that asks
    // for aspects would otherwise enter this hook again without end.
    const re_entry_guard guard(evaluating);
    // Enabled once some piece passes the piece conditions while the ability
    // is in force and usable.
    bool enabled = false;
    const bool enabling_on_board = filter_skips_off_board(piece_conditions, game);
    for (piece* candidate : game->all_pieces) {
        if (enabling_on_board && is_off_board(candidate)) continue;
        if (!piece_conditions_met(piece_conditions, game, this, candidate)) continue;
        if (is_active(game) && can_use(game)) {
            enabled = true;
            break;
        }
    }
    if (!enabled) return;

    const bool selected_on_board = filter_skips_off_board(aspect_piece_conditions, game);
    for (piece* selected : game->all_pieces) {
        if (selected_on_board && is_off_board(selected)) continue;
        if (!piece_conditions_met(aspect_piece_conditions, game, this, selected)) continue;
        run_aspect_modifiers(game->aspect_modifiers, game, selected, scratch_);
        append_missing_values(granted_, scratch_);
    }
}
