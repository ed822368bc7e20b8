/*
 * Runs a triggered trade of N attack dice for fixed damage and blades. A declaration naming the
 * owner triggers it without resolving it, and reset registers a listener for the dice-count event.
 * When the count arrives, the listener records the attack, moves `state` to counted, queues the
 * ability as its own action group and unregisters itself. resolve then offers two alternatives,
 * accept or pass, and on_sub_action_done applies the trade to the recorded attack unless the pass
 * was taken.
 */
#include "abilities/library/combat_choices/dicestrike.h"

#include <algorithm>

#include "abilities/catalogue/ability_types.h"
#include "actions/action_attack.h"
#include "actions/action_continue_on.h"
#include "actions/action_pass_on_may.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/number_format.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"
#include "journal/events/listener_registration.h"

namespace {

// Values of the inherited `state`.
const int dicestrike_waiting = 1;
const int dicestrike_counted = 2;
// Room for the question, so that rebuilding it does not allocate once warm.
const std::size_t dicestrike_question_room = 128;

}  // namespace

dicestrike::dicestrike(piece* owner_, int dice_, int damage_, int blades_, const std::string& desc_,
                       const std::string& desc_long_)
    : triggered_ability(ABILITY_TYPE_DICESTRIKE, owner_, EVENT_ID_DECLARED_ATTACKERS),
      dice(dice_),
      damage(damage_),
      blades(blades_),
      attack(nullptr) {
    desc = desc_;
    desc_long = desc_long_;
    // The lambda captures `this`, so the registered listener calls back into this ability.
    dice_listener = [this](int event_id, game_state* game, const std::string& text, void* data) {
        listener(event_id, game, text, data);
    };
    state = dicestrike_waiting;
    // Together with `*resolve = false`, this keeps the declaration from resolving the ability; the
    // listener queues it later instead.
    queue_on_trigger = false;
    question.reserve(dicestrike_question_room);
}

// Clearing the callback drops its captured `this` before the ability goes away.
dicestrike::~dicestrike() { dice_listener = nullptr; }

bool dicestrike::should_trigger(game_state*, void* event_data, bool* resolve) {
    const event_info_declared_attackers* declared = static_cast<const event_info_declared_attackers*>(event_data);
    if (declared == nullptr) return false;
    const std::vector<piece*>& attackers = declared->attackers;
    // Declarations that do not include the owner among the attackers are ignored.
    if (std::find(attackers.begin(), attackers.end(), owner) == attackers.end()) return false;
    *resolve = false;
    return true;
}

void dicestrike::reset(game_state* game, void*) {
    game->journal_set_ptr(reinterpret_cast<void**>(&attack), nullptr);
    game->journal_set_int(&state, dicestrike_waiting);
    // A second declaration before the dice are counted waits for the same
    // count: a second registration would ask the question twice.
    if (!is_listener_registered(game, EVENT_ID_ATTACK_DICE_CALCULATED, &dice_listener))
        event_entity::add_event_listener(game, EVENT_ID_ATTACK_DICE_CALCULATED, &dice_listener);
}

void dicestrike::listener(int, game_state* game, const std::string&, void* data) {
    // The step and the attack are journaled before queueing, so the queued resolve sees the
    // counted step.
    game->journal_set_int(&state, dicestrike_counted);
    game->journal_set_ptr(reinterpret_cast<void**>(&attack), static_cast<action_attack*>(data));
    game->queue_action_group(game->make_single_action_group(this));
    // Removal after queueing means one question per dice count.
    event_entity::remove_event_listener(game, EVENT_ID_ATTACK_DICE_CALCULATED, &dice_listener);
}

bool dicestrike::resolve(game_state* game) {
    // With N = 2, an attack of 1 die asks nothing, while an attack of 2 or more dice gets the
    // question.
    if (state != dicestrike_counted || attack == nullptr || dice > attack->num_attack_dice) return false;
    // The text is built from `desc` and N in the buffer reserved at construction.
    question.assign(desc);
    question.append(": Roll ");
    question.append(format_long(game, dice));
    question.append(" fewer dice?");
    action_continue_on* accept = game->take_pooled<action_continue_on>();
    accept->init(player, question);
    offer_alternative(game, accept);
    action_pass_on_may* decline = game->take_pooled<action_pass_on_may>();
    decline->init(player, owner->controller, owner, desc);
    // The decline carries the owner's controller and the owner.
    offer_alternative(game, decline);
    return false;
}

void dicestrike::on_sub_action_done(game_state* game, action* child, bool) {
    // Any finished child other than the pass counts as accepting.
    if (child == nullptr || child->type_id == action_pass_on_may::class_type_id || attack == nullptr) return;
    attack->add_damage(game, damage);
    attack->add_blades(game, blades);
    // The dice are taken away through a clamped negation: with N = 2, an attack of 5 dice drops to
    // 3.
    attack->add_attack_dice(game, negate_clamped(dice));
}
