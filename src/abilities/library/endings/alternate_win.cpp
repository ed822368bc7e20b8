/*
 * Resolving makes the owning piece's controller the game's winner and records desc as the win
 * reason, both through the journal.
 */
#include "abilities/library/endings/alternate_win.h"

#include "game/game_state.h"
#include "game/piece.h"

alternate_win::alternate_win(piece* owner_, int trigger_event_, const condition_list& trigger_conditions_,
                             const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_) {
    desc = desc_;
    desc_long = desc_long_;
}

bool alternate_win::resolve(game_state* game) {
    // The controller is read at resolution time, so a piece that changed hands wins for its
    // current controller.
    game->journal_set_player(&game->winner, owner->controller);
    game->journal_set_string(&game->win_reason, desc);
    return false;
}
