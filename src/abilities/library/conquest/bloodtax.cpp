/*
 * When triggered, files one pooled effect that stops conquest for claiming until the turn ends.
 * The trigger event and conditions come from the constructor's arguments, and resolve raises no
 * report.
 */
#include "abilities/library/conquest/bloodtax.h"

#include "effects/effect_players_do_not_score_conquest_for_claiming.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"

bloodtax::bloodtax(piece* owner_, int trigger_event_, const condition_list& trigger_conditions_)
    : triggered_ability(class_type_id, owner_, trigger_event_, trigger_conditions_) {
    desc = "Bloodtax";
    desc_long = "Players score no conquest points for claiming cells this turn.";
}

bloodtax::~bloodtax() {}

bool bloodtax::resolve(game_state* game) {
    effect_players_do_not_score_conquest_for_claiming* tax =
        game->take_pooled<effect_players_do_not_score_conquest_for_claiming>();
    tax->init(player, this);
    tax->apply(game);
    // Filed under the turn's end, so a trigger in a later turn needs a new effect.
    game->add_effect_until(EVENT_ID_TURN_ENDED, tax);
    return false;
}
