/*
 * Binds the shared single-move gambit steps to a triggered ability. Resolve, child completions and
 * award events all forward to gambit_move_single, with this object as the ability and its own
 * award_listener as the listener.
 */
#include "abilities/library/gambits/gambit_move_single_triggered.h"

#include "abilities/catalogue/ability_types.h"
#include "abilities/library/gambits/gambit_offer.h"

gambit_move_single_triggered::gambit_move_single_triggered(piece* owner_, const condition_list& piece_conditions_,
                                                           const condition_list& dest_zone_conditions_,
                                                           int trigger_event_,
                                                           const condition_list& trigger_conditions_,
                                                           const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(ABILITY_TYPE_GAMBIT_MOVE_SINGLE_TRIGGERED, owner_, trigger_event_, trigger_conditions_),
      gambit_move_single(piece_conditions_, dest_zone_conditions_) {
    // The listener captures this; offer_gambit registers it and resolve_gambit drops it.
    award_listener = [this](int id, game_state* game, const std::string& text, void* data) {
        on_victory_point_awarded(id, game, text, data);
    };
    desc = desc_;
    desc_long = desc_long_;
}

bool gambit_move_single_triggered::rules_out(game_state* game, void* event_data) {
    // Answers exactly what conditions_refuse answers for the event data.
    return conditions_refuse(game, event_data);
}

bool gambit_move_single_triggered::resolve(game_state* game) { return resolve_gambit(game, this, &award_listener); }

void gambit_move_single_triggered::on_sub_action_done(game_state* game, action* child, bool) {
    gambit_sub_action_done(game, child, this);
}

void gambit_move_single_triggered::reset(game_state* game, void* event_data) {
    triggered_ability::reset(game, event_data);
    // After the base reset, the step returns to ready, journaled only when it differs, so the next
    // resolution makes a fresh offer.
    set_gambit_step(game, this, gambit_step::ready);
}

void gambit_move_single_triggered::on_victory_point_awarded(int, game_state* game, const std::string&, void* data) {
    gambit_award(game, this, data);
}
