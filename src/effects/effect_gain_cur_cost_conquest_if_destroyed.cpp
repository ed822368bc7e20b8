/*
 * Rewards the destruction of one target exactly once. init records the target and its incarnation
 * and registers a destruction listener. When the target is destroyed, on_piece_destroyed queues
 * this effect as its own action group, stores the target's spawn cost in amount, sets triggered
 * and unregisters. When the queued group runs, execute gives amount as bonus conquest. triggered
 * tells expire that the listener is already gone.
 */
#include "effects/effect_gain_cur_cost_conquest_if_destroyed.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/events/listener_registration.h"
#include "journal/hooks/value_hook_runners.h"

effect_gain_cur_cost_conquest_if_destroyed::effect_gain_cur_cost_conquest_if_destroyed()
    : target(nullptr), beneficiary(nullptr), target_incarnation(0), amount(0), triggered(false) {
    type_id = class_type_id;
    listener_function = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_piece_destroyed(event_id, game, text, data);
    };
}

void effect_gain_cur_cost_conquest_if_destroyed::init(::player* controller, action* source_, game_state* game,
                                                      ::piece* target_, ::player* beneficiary_) {
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Gain X conquest if target destroyed : ");
    description.append(source_text.text_of(source_));
    target = target_;
    target_incarnation = target_->incarnation;
    beneficiary = beneficiary_;
    amount = 0;
    triggered = false;
    // init_base gets no source, so the effect keeps only the quoted text of source_.
    init_base(controller, nullptr);
    register_listener(game, EVENT_ID_PIECE_DESTROYED, &listener_function, this);
}

bool effect_gain_cur_cost_conquest_if_destroyed::execute(game_state* game, action_group_list&) {
    // Until the target is destroyed, amount is 0, so a run before then gives nothing.
    game->add_bonus_conquest(beneficiary, amount);
    return false;
}

void effect_gain_cur_cost_conquest_if_destroyed::expire(game_state* game, int) {
    if (!triggered) unregister_listener(game, EVENT_ID_PIECE_DESTROYED, &listener_function, this);
}

void effect_gain_cur_cost_conquest_if_destroyed::on_piece_destroyed(int, game_state* game, const std::string&,
                                                                    void* data) {
    // An event without info carries no piece to compare, so it is ignored.
    if (data == nullptr) return;
    const ::piece* destroyed = static_cast<const event_info_piece_destroyed*>(data)->piece;
    // A destruction of the same object in a later stay has a new incarnation and is ignored.
    if (destroyed != target || destroyed->incarnation != target_incarnation) return;
    // The award is an action of its own, taken after the running one.
    game->queue_action_group(game->make_single_action_group(this));
    // The cost is computed through the spawn-cost modifiers at the moment of destruction, so
    // modifiers in force then are counted.
    game->journal_set_int(&amount, run_spawn_cost_modifiers(game->spawn_cost_modifiers, game, target, nullptr));
    // Setting triggered lets expire skip the unregister done on the next line.
    game->journal_set_bool(&triggered, true);
    unregister_listener(game, EVENT_ID_PIECE_DESTROYED, &listener_function, this);
}
