#include "abilities/framework/triggered_ability.h"

#include <algorithm>

#include "abilities/framework/list_hooks_idle.h"
#include "abilities/library/grants/lose_abilities.h"
#include "conditions/piece_in_play.h"
#include "conditions/trigger_owning_piece_match.h"
#include "conditions/trigger_piece_entered_play.h"
#include "effects/effect.h"
#include "effects/effect_gain_triggered_abilities.h"
#include "foundation/condition_types.h"
#include "foundation/logging.h"
#include "game/ability_use_tally.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/list_hook_runners.h"
#include "players/player.h"

namespace {

// Room for the owner's current triggered abilities, so that asking for them
// does not allocate once warm.
const std::size_t current_triggered_abilities_room = 16;

}  // namespace

triggered_ability::triggered_ability(int type_id_, piece* owner_, int trigger_event_,
                                     const condition_list& trigger_conditions_)
    : ability(ABILITY_STYLE_TRIGGERED, type_id_, owner_),
      queue_on_trigger(true),
      trigger_event(trigger_event_),
      trigger_conditions(trigger_conditions_),
      held_resolution(nullptr),
      quiet_conditions(false),
      asking_current(false) {
    current_abilities.reserve(current_triggered_abilities_room);
}

namespace {

// Whether a condition's trigger test only reads the game. The trigger
// conditions that leave what they found in the ability's context, or hold a
// resolution back, or clear the resolve flag, are not listed, nor is the
// one that evaluates a calculation; a condition of another family answers
// the test with the base class's plain false. A condition without a type
// (a class of its own) is not known to be quiet.
bool trigger_test_quiet(const condition* c) {
    switch (c->type_id) {
    case CONDITION_TYPE_TRIGGER_PIECE_ENTERED_PLAY:
    case CONDITION_TYPE_TRIGGER_ACTION_PHASE_ENTERED:
    case CONDITION_TYPE_TRIGGER_PHASE_ENTERED:
    case CONDITION_TYPE_TRIGGER_PHASE_EXITED:
    case CONDITION_TYPE_TRIGGER_TURN_ENDED:
    case CONDITION_TYPE_TRIGGER_PIECE_CHANGED_ZONES:
    case CONDITION_TYPE_TRIGGER_OWNING_PIECE_MATCH:
    case CONDITION_TYPE_TRIGGER_DECLARED_ATTACKERS:
    case CONDITION_TYPE_TRIGGER_EQUAL_NUM_MATCH_PIECES:
    case CONDITION_TYPE_TRIGGER_ATTACKER_MATCHES:
    case CONDITION_TYPE_TRIGGER_SPAWN_PHASE_SKIPPED_FOR_PLAYER:
        return true;
    default:
        return c->type_id >= 0 && (c->type_id < 300 || c->type_id >= 400);
    }
}

// The default trigger filter, the owner standing on the board. Conditions
// hold no state of their own: one program-wide object serves every ability,
// so abilities made and dropped (a test, a scratch game) leave nothing behind.
condition* owner_in_play_filter() {
    static condition* const filter = new trigger_owning_piece_match(condition_list(1, new piece_in_play()));
    return filter;
}

}  // namespace

triggered_ability::triggered_ability(int type_id_, piece* owner_, int trigger_event_)
    : triggered_ability(type_id_, owner_, trigger_event_, condition_list(1, owner_in_play_filter())) {}

// The listener stays registered: abilities live as long as their game state.
triggered_ability::~triggered_ability() { trigger_callback = nullptr; }

std::string triggered_ability::to_string() const {
    std::string text = "Resolve " + owner_name() + "'s ability";
    if (!desc.empty()) text += " '" + desc + "'";
    return text;
}

bool triggered_ability::execute(game_state* game, action_group_list& out) {
    pending_actions.clear();
    bool more = resolve(game);
    if (!pending_actions.empty()) out.push_back(game->make_action_group(pending_actions));
    if (!more) note_ability_use(game, type_id, ability_use_tally::resolved);
    return more;
}

void triggered_ability::bind(game_state* game, const std::vector<piece*>&) {
    // A copy bound inside a search (a kept copy, made the first time a
    // search asks for it) says nothing: a search's work never reaches the
    // log, and the conditions are its source's, which its own binding has
    // already reported.
    if (game->is_primary && !game->anyone_searching()) {
        for (const condition* c : trigger_conditions) {
            if (c->reads_event(trigger_event)) continue;
            log_line("Trigger condition " + c->get_description() + " cannot read event " +
                     std::to_string(trigger_event) + "; ability " + ability::to_string() + " will not trigger");
        }
    }
    quiet_conditions = std::all_of(trigger_conditions.begin(), trigger_conditions.end(), trigger_test_quiet);
    trigger_callback = [this](int event_id, game_state* g, const std::string& text, void* data) {
        on_trigger(event_id, g, text, data);
    };
    event_entity::add_event_listener(game, trigger_event, &trigger_callback);
}

namespace {

// For an ability its owner prints: whether the hooks of the list of the
// owner's current triggered abilities can only take the whole list away
// (the losses, in the final layer) or give abilities to other pieces (the
// triggered grants of effects on another piece, which leave the owner's
// list alone and change nothing when asked for it). The list then holds the
// ability unless a loss takes the owner's abilities, and active receives
// that answer, the losses asked in layer order until one takes them. A
// listening ability-use tally, which hears every hook asked, gets the whole
// list asked instead.
bool active_by_losses(game_state* game, const triggered_ability* a, bool& active) {
    if (game->ability_uses != nullptr && !game->anyone_searching()) return false;
    piece* owner = a->owner;
    const std::vector<triggered_ability*>& printed = owner->triggered_abilities;
    if (std::find(printed.begin(), printed.end(), a) == printed.end()) return false;
    const hook_list<triggered_list_piece_hook>& list = game->triggered_abilities_modifiers;
    for (const triggered_list_piece_hook* hook : list.layers[HOOK_LAYER_MODIFY]) {
        const effect_gain_triggered_abilities::hook_call* grant =
            hook->target<effect_gain_triggered_abilities::hook_call>();
        if (grant == nullptr || grant->grant->piece == owner) return false;
    }
    const std::vector<triggered_list_piece_hook*>& losses = list.layers[HOOK_LAYER_FINAL];
    for (const triggered_list_piece_hook* hook : losses) {
        if (hook->target<lose_abilities::triggered_call>() == nullptr) return false;
    }
    active = true;
    for (std::size_t i = 0; i < losses.size(); ++i) {
        if (losses[i]->target<lose_abilities::triggered_call>()->loss->piece_matches(game, owner)) {
            active = false;
            break;
        }
    }
    return true;
}

}  // namespace

bool triggered_ability::is_active(game_state* game) {
    if (list_hooks_idle(game->triggered_abilities_modifiers)) {
        const std::vector<triggered_ability*>& printed = owner->triggered_abilities;
        return std::find(printed.begin(), printed.end(), this) != printed.end();
    }
    bool active = false;
    if (active_by_losses(game, this, active)) return active;
    // A hook asked during the run may ask again; the nested question then
    // gets a list of its own instead of overwriting the one in use.
    if (asking_current) {
        std::vector<triggered_ability*> nested;
        run_triggered_abilities_modifiers(game->triggered_abilities_modifiers, game, owner, nested);
        return std::find(nested.begin(), nested.end(), this) != nested.end();
    }
    asking_current = true;
    run_triggered_abilities_modifiers(game->triggered_abilities_modifiers, game, owner, current_abilities);
    asking_current = false;
    bool found = std::find(current_abilities.begin(), current_abilities.end(), this) != current_abilities.end();
    current_abilities.clear();
    return found;
}

bool triggered_ability::should_trigger(game_state* game, void* event_data, bool* resolve) {
    return trigger_conditions_met(trigger_conditions, game, this, event_data, resolve);
}

void triggered_ability::reset(game_state*, void*) {}

bool triggered_ability::rules_out(game_state*, void*) { return false; }

bool triggered_ability::quietly_refused(game_state* game, void* event_data) {
    if (!quiet_conditions) return false;
    bool resolve_now = true;
    return !should_trigger(game, event_data, &resolve_now);
}

bool triggered_ability::conditions_refuse(game_state* game, void* event_data) {
    if (!quiet_conditions) return false;
    bool resolve_now = true;
    for (condition* c : trigger_conditions) {
        if (!c->test_trigger(game, this, event_data, &resolve_now)) return true;
    }
    return false;
}

void triggered_ability::on_trigger(int event_id, game_state* game, const std::string&, void* event_data) {
    // The report of a trigger that another report set off sets nothing off
    // in turn (see game_state::trigger_reports_delivering).
    if (event_id == EVENT_ID_ABILITY_TRIGGERED && game->trigger_reports_delivering > 1) return;
    pending_actions.clear();
    // An occurrence the ability is sure to refuse quietly ends here: with
    // the context clear, the steps below change nothing before the refusal
    // (can_use and is_active only read, and the clearing writes what is
    // there). A listening ability-use tally, which hears every hook asked,
    // gets them all asked instead.
    if (context_piece == nullptr && context_zone == nullptr &&
        (game->ability_uses == nullptr || game->anyone_searching()) && rules_out(game, event_data))
        return;
    if (!can_use(game)) return;
    if (!is_active(game)) return;
    // A context already clear is left as it is, without a record.
    if (context_piece != nullptr) set_context_piece(game, nullptr);
    if (context_zone != nullptr) set_context_zone(game, nullptr);
    bool resolve_now = true;
    held_resolution = nullptr;
    const bool passed = should_trigger(game, event_data, &resolve_now);
    effect* waiting = held_resolution;
    held_resolution = nullptr;
    if (!passed) return;
    // A resolution held back waits only when the trigger stands.
    if (waiting != nullptr) {
        waiting->apply(game);
        game->add_effect_until(EVENT_ID_TURN_ENDED, waiting);
    }

    set_player(game, owner->controller);
    reset(game, event_data);
    note_ability_use(game, type_id, ability_use_tally::triggered);

    // Other abilities may trigger on this one: a search hears the trigger
    // as play does, without the line.
    if (!game->anyone_searching()) {
        std::string text = owner_name() + "'s ability";
        text += desc.empty() ? std::string(" triggered") : " '" + desc + "' triggered";
        game->report_ability_triggered(&text);
    } else {
        game->report_ability_triggered(nullptr);
    }
    if (!resolve_now) return;

    if (queue_on_trigger) {
        if (pending_actions.empty()) pending_actions.push_back(this);
        game->queue_action_group(game->make_action_group(pending_actions));
        return;
    }
    // Resolves within the event: whatever it would offer is dropped.
    action_group_list* groups = game->take_group_list();
    execute(game, *groups);
    groups->clear();
    game->release_group_list(groups);
}

void triggered_ability::hold_resolution(effect* waiting) { held_resolution = waiting; }

bool triggered_ability::is_cip() const {
    for (const condition* c : trigger_conditions) {
        if (c->type_id != CONDITION_TYPE_TRIGGER_PIECE_ENTERED_PLAY) continue;
        const trigger_piece_entered_play* entered = static_cast<const trigger_piece_entered_play*>(c);
        for (const condition* piece_condition : entered->piece_conditions) {
            if (piece_condition->type_id == CONDITION_TYPE_PIECE_IS_ABILITY_OWNER) return true;
        }
    }
    return false;
}
