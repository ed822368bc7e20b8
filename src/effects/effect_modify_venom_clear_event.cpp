/*
 * Changes which event clears venom. init stores the new event id. execute writes it to
 * game->venom_clear_event through the journal, and expire writes back EVENT_ID_PHASE_EXIT. equals
 * also compares the stored id, so two such effects with different ids are not equal.
 */
#include "effects/effect_modify_venom_clear_event.h"

#include <string>

#include "abilities/framework/ability.h"
#include "effects/effect_number_text.h"
#include "game/game_state.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"

effect_modify_venom_clear_event::effect_modify_venom_clear_event() : clear_id(EVENT_ID_PHASE_EXIT) {
    type_id = class_type_id;
    description = "Modify event that clears venom";
}

void effect_modify_venom_clear_event::init(::player* controller, ability* source_, int clear_id_) {
    init_base(controller, source_);
    clear_id = clear_id_;
}

bool effect_modify_venom_clear_event::equals(const action& other) const {
    const effect_modify_venom_clear_event* that = dynamic_cast<const effect_modify_venom_clear_event*>(&other);
    // An action of another type is left to the base comparison.
    if (that == nullptr) return effect::equals(other);
    if (clear_id != that->clear_id) return false;
    return effect::equals(other);
}

bool effect_modify_venom_clear_event::execute(game_state* game, action_group_list&) {
    // The info message is raised only when no search is running.
    if (!game->anyone_searching()) {
        std::string text("Venom now clears this turn @ event id ");
        append_number(text, game, clear_id);
        event_entity::raise_event(EVENT_ID_INFO, game, text, nullptr);
    }
    game->journal_set_int(&game->venom_clear_event, clear_id);
    return false;
}

void effect_modify_venom_clear_event::expire(game_state* game, int) {
    // Expiry restores EVENT_ID_PHASE_EXIT, not whatever value was there before execute.
    game->journal_set_int(&game->venom_clear_event, EVENT_ID_PHASE_EXIT);
}
