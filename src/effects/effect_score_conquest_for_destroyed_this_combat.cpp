/*
 * Awards bonus conquest for each enemy creature destroyed while the effect is in force. Execute
 * registers a listener for the piece-destroyed event and expire unregisters it. In between, each
 * destruction report whose piece the game counts as an enemy creature of the beneficiary adds
 * amount to that player's bonus conquest.
 */
#include "effects/effect_score_conquest_for_destroyed_this_combat.h"

#include "game/game_state.h"
#include "game/number_format.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/events/listener_registration.h"

effect_score_conquest_for_destroyed_this_combat::effect_score_conquest_for_destroyed_this_combat()
    : beneficiary(nullptr), amount(0) {
    type_id = class_type_id;
    listener_function = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_piece_destroyed(event_id, game, text, data);
    };
}

void effect_score_conquest_for_destroyed_this_combat::init(::player* controller, action* source_, int amount_,
                                                           ::player* beneficiary_) {
    // Twenty-four characters hold any long's digits, its sign and the terminator. For example, 3
    // gives "Gain 3 conquest for each enemy destroyed : " followed by the source's text.
    char number[24];
    write_long_digits(number, amount_);
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Gain ");
    description.append(number);
    description.append(" conquest for each enemy destroyed : ");
    description.append(source_text.text_of(source_));
    init_base(controller, source_);
    beneficiary = beneficiary_;
    amount = amount_;
}

bool effect_score_conquest_for_destroyed_this_combat::execute(game_state* game, action_group_list&) {
    register_listener(game, EVENT_ID_PIECE_DESTROYED, &listener_function, this);
    return false;
}

void effect_score_conquest_for_destroyed_this_combat::expire(game_state* game, int) {
    unregister_listener(game, EVENT_ID_PIECE_DESTROYED, &listener_function, this);
}

std::string effect_score_conquest_for_destroyed_this_combat::to_string() const { return "Resolve " + description; }

void effect_score_conquest_for_destroyed_this_combat::on_piece_destroyed(int, game_state* game, const std::string&,
                                                                         void* data) {
    // A report without data names no piece and scores nothing.
    if (data == nullptr) return;
    const ::piece* destroyed = static_cast<const event_info_piece_destroyed*>(data)->piece;
    if (!game->is_enemy_creature(beneficiary, destroyed)) return;
    // Each destruction adds once, so two enemies destroyed with amount 2 give 4.
    game->add_bonus_conquest(beneficiary, amount);
}
