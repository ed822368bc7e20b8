/*
 * Counts destructions among a fixed list of pieces and pays the total at the end. init registers
 * the listener and copies the list. on_piece_destroyed raises destroyed_count for each matching
 * entry. expire unregisters the listener and gives the count to the beneficiary as bonus spawn
 * points. execute does nothing, so the reward comes only from expiry.
 */
#include "effects/effect_gain_spawn_for_each_destroyed.h"

#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/events/listener_registration.h"

effect_gain_spawn_for_each_destroyed::effect_gain_spawn_for_each_destroyed()
    : beneficiary(nullptr), destroyed_count(0) {
    type_id = class_type_id;
    listener_function = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_piece_destroyed(event_id, game, text, data);
    };
}

void effect_gain_spawn_for_each_destroyed::init(::player* controller, action* source_, game_state* game,
                                                ::player* beneficiary_, const std::vector<::piece*>& pieces_) {
    register_listener(game, EVENT_ID_PIECE_DESTROYED, &listener_function, this);
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Gain a spawn point for each destroyed : ");
    description.append(source_text.text_of(source_));
    init_base(controller, source_);
    beneficiary = beneficiary_;
    pieces.assign(pieces_.begin(), pieces_.end());
    // The count restarts at 0 so that a reused object does not carry a previous total.
    destroyed_count = 0;
}

bool effect_gain_spawn_for_each_destroyed::execute(game_state*, action_group_list&) { return false; }

void effect_gain_spawn_for_each_destroyed::expire(game_state* game, int) {
    unregister_listener(game, EVENT_ID_PIECE_DESTROYED, &listener_function, this);
    // The points are given even when the count is 0.
    game->add_bonus_spawn_points(beneficiary, destroyed_count);
}

void effect_gain_spawn_for_each_destroyed::on_piece_destroyed(int, game_state* game, const std::string&,
                                                              void* data) {
    if (data == nullptr) return;
    const ::piece* destroyed = static_cast<const event_info_piece_destroyed*>(data)->piece;
    // There is no early exit and no incarnation check. For example, a piece listed twice adds 2
    // for one destruction, and a piece destroyed in two stays adds 1 each time.
    for (const ::piece* p : pieces) {
        if (p == destroyed) game->journal_set_int(&destroyed_count, destroyed_count + 1);
    }
}
