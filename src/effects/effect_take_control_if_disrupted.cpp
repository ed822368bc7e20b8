/*
 * Takes control of one piece when it is disrupted, instead of letting it move. init stores the
 * target and its incarnation, builds the description and registers on_event. on_event filters
 * destination-chosen events, queues this effect, records the disruption and unregisters itself,
 * all through the journal. execute either applies a change of controller at once or offers it
 * beside a pass, and either way the disruption's proceed flag is cleared.
 */
#include "effects/effect_take_control_if_disrupted.h"

#include "abilities/framework/ability.h"
#include "actions/action_choose_disrupt_destination.h"
#include "actions/action_pass_on_may.h"
#include "effects/effect_change_controller.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/listener_registration.h"
#include "journal/hooks/permission_hook_runners.h"

effect_take_control_if_disrupted::effect_take_control_if_disrupted()
    : piece(nullptr),
      entered_play_count(0),
      may(false),
      done(false),
      new_controller(nullptr),
      disrupt_action(nullptr) {
    type_id = class_type_id;
    listener_function = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_event(event_id, game, text, data);
    };
}

void effect_take_control_if_disrupted::init(::player* controller, ability* source_, game_state* game,
                                            ::piece* target, ::player* new_controller_, bool may_) {
    piece = target;
    // on_event compares against this value, so a disruption of the same object after it has left
    // play and returned does not trigger.
    entered_play_count = target->incarnation;
    new_controller = new_controller_;
    may = may_;
    init_base(controller, source_);
    // Built in place, so that a reused object keeps its text's storage.
    description.assign("Take control of ");
    description.append(target->display_name);
    description.append(" if disrupted : ");
    description.append(source_text_.text_of(source_));
    disrupt_action = nullptr;
    done = false;
    register_listener(game, action_choose_disrupt_destination::destination_chosen_event, &listener_function, this);
}

void effect_take_control_if_disrupted::on_event(int, game_state* game, const std::string&, void* data) {
    const action_choose_disrupt_destination* chosen = static_cast<const action_choose_disrupt_destination*>(data);
    if (chosen == nullptr || chosen->piece != piece) return;
    if (piece->incarnation != entered_play_count) return;
    // The effect is queued rather than resolved here, so it runs later as its own group, before
    // the disruption's move.
    game->queue_action_group(game->make_single_action_group(this));
    game->journal_set_bool(&done, true);
    game->journal_set_ptr(reinterpret_cast<void**>(&disrupt_action),
                          static_cast<void*>(const_cast<action_choose_disrupt_destination*>(chosen)));
    // Unregistering here makes the trigger fire at most once, and done tells expire not to
    // unregister a second time.
    unregister_listener(game, action_choose_disrupt_destination::destination_chosen_event, &listener_function, this);
}

void effect_take_control_if_disrupted::cancel_disruption(game_state* game) {
    // There is nothing to cancel if the effect never triggered. Otherwise proceed is cleared
    // through the journal, so a search can undo it.
    if (disrupt_action != nullptr) game->journal_set_bool(&disrupt_action->proceed, false);
}

bool effect_take_control_if_disrupted::execute(game_state* game, action_group_list& out) {
    ability* by = static_cast<ability*>(source);
    // Asks whether the piece may stay in its present zone under the new controller. A refusal
    // returns before anything is cancelled, so the disruption goes on.
    if (!run_can_enter_zone_checks(game->can_enter_zone_checks, game, piece->zone, piece, new_controller, false,
                                   false)) {
        if (!game->anyone_searching()) {
            std::string text(by != nullptr ? by->desc : std::string());
            text.append(": Cannot take control of '").append(piece->display_name);
            text.append("', would violate stacking limit.");
            event_entity::raise_event(EVENT_ID_INFO, game, text, nullptr);
        }
        return false;
    }
    effect_change_controller* change = game->take_pooled<effect_change_controller>();
    change->init(player, by, piece, new_controller, false);
    // Mandatory case: the change is applied and filed until the turn ends, and only then is the
    // move called off.
    if (!may) {
        change->apply(game);
        game->add_effect_until(EVENT_ID_TURN_ENDED, change);
        cancel_disruption(game);
        return false;
    }
    // Optional case: both alternatives are parented to this effect, and offered_ is refilled so
    // the group holds exactly the change and the pass.
    change->set_parent(game, this);
    action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
    pass->init(player, new_controller, by != nullptr ? by->owner : piece, description);
    pass->set_parent(game, this);
    offered_.clear();
    offered_.push_back(change);
    offered_.push_back(pass);
    out.push_back(game->make_action_group(offered_));
    return false;
}

void effect_take_control_if_disrupted::on_sub_action_done(game_state* game, action* child, bool) {
    // No child, or a pass, leaves the disruption to proceed. Any other child is the change effect
    // offered in execute.
    if (child == nullptr || child->type_id == action_pass_on_may::class_type_id) return;
    game->add_effect_until(EVENT_ID_TURN_ENDED, static_cast<effect*>(child));
    cancel_disruption(game);
}

void effect_take_control_if_disrupted::expire(game_state* game, int) {
    if (done) return;
    game->journal_set_bool(&done, true);
    unregister_listener(game, action_choose_disrupt_destination::destination_chosen_event, &listener_function, this);
}
