/*
 * Moves venom from an ability onto one piece. init fixes the target, the amount and the label, and
 * builds the description, passing no game state to append_number. execute hands the amount to the
 * venom rule, then raises the counter event; outside a search it comes with a line that formats
 * the number with the game.
 */
#include "effects/effect_assign_venom.h"

#include "abilities/framework/ability.h"
#include "abilities/library/venom_mechanic.h"
#include "effects/effect_number_text.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"

effect_assign_venom::effect_assign_venom() : amount(0), target(nullptr) { type_id = class_type_id; }

void effect_assign_venom::init(::player* controller, ability* source_, ::piece* target_, int amount_,
                               const std::string& counter_name_) {
    init_base(controller, source_);
    target = target_;
    amount = amount_;
    counter_name.assign(counter_name_);
    description.assign("Assign ");
    append_number(description, nullptr, amount);
    description.push_back(' ');
    description.append(counter_name);
    description.append(" counters to ");
    description.append(target->display_name);
}

bool effect_assign_venom::execute(game_state* game, action_group_list&) {
    // dynamic_cast yields null when the source is not an ability, and the venom rule then gets
    // null as its source.
    venom_mechanic::assign_venom(game, dynamic_cast<ability*>(source), target, amount);
    // Abilities may trigger on the counters: a search hears them as play
    // does, without the line.
    if (!game->anyone_searching()) {
        std::string text("Assigned ");
        append_number(text, game, amount);
        text.push_back(' ');
        text.append(counter_name);
        text.append(" counter(s) to ");
        text.append(target->display_name);
        raise_event(EVENT_ID_COUNTER_ASSIGNED, game, text, nullptr);
    } else {
        notify_event(EVENT_ID_COUNTER_ASSIGNED, game, nullptr);
    }
    // False: the venom is dealt in this one step, so nothing stays pending.
    return false;
}
