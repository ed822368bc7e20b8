/*
 * Implements Reckless Hunger as a triggered ability that is not queued when it triggers and
 * resolves in steps kept in state. On the declared-attackers event, should_trigger clears the
 * noticed attack. reset then records the attack the declaration names and registers listeners for
 * the dice count and for the combat's end. When the matching attack's dice are counted, the
 * listener moves state to 2, queues this ability alone and drops both listeners. resolve then
 * offers the bargain or a pass, and on_sub_action_done carries out an accepted bargain.
 */
#include "abilities/library/dice/reckless_hunger.h"

#include "actions/action_attack.h"
#include "actions/action_continue_on.h"
#include "actions/action_pass_on_may.h"
#include "game/number_format.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"
#include "players/player.h"

reckless_hunger::reckless_hunger(piece* owner_, int conquest_, int dice_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS),
      conquest(conquest_),
      dice(dice_),
      attack(nullptr),
      waiting(false) {
    // With queue_on_trigger false, queuing is left to on_attack_dice_calculated, which moves state
    // from 1 to 2.
    queue_on_trigger = false;
    state = 1;
    // Both listeners are bound once here; reset and stop_waiting register and remove these same
    // members.
    dice_listener = [this](int event_id, game_state* g, const std::string& text, void* data) {
        on_attack_dice_calculated(event_id, g, text, data);
    };
    combat_end_listener = [this](int event_id, game_state* g, const std::string& text, void* data) {
        on_combat_ended(event_id, g, text, data);
    };
    desc = "Reckless Hunger " + std::to_string(conquest) + " " + std::to_string(dice);
    desc_long = "Whenever this creature attacks, you may let your opponent score +" + std::to_string(conquest) +
                " conquest points this turn. If you do, roll " + std::to_string(dice) +
                " additional attack dice for this attack.";
}

reckless_hunger::~reckless_hunger() {
    dice_listener = nullptr;
    combat_end_listener = nullptr;
}

bool reckless_hunger::should_trigger(game_state* game, void* event_data, bool* resolve) {
    const event_info_declared_attackers* declared = static_cast<const event_info_declared_attackers*>(event_data);
    if (declared == nullptr || game->current_battle == nullptr) return false;
    bool among = false;
    // The owner must be among the declared attackers; a declaration naming only other pieces
    // returns false without touching the journal.
    for (const piece* p : declared->attackers) among = among || p == owner;
    if (!among) return false;
    // The previous attack is cleared through the journal, so undoing the trigger restores it.
    game->journal_set_ptr(reinterpret_cast<void**>(&attack), nullptr);
    *resolve = false;
    return true;
}

void reckless_hunger::reset(game_state* game, void* event_data) {
    const event_info_declared_attackers* declared = static_cast<const event_info_declared_attackers*>(event_data);
    // A strike's and a special attack's declarations come from the attack
    // itself; a deathblow's from the battle that makes its attack later.
    action* origin = declared != nullptr ? static_cast<action*>(declared->origin) : nullptr;
    // dynamic_cast gives null when the origin is not an attack, as for a battle declaring a
    // deathblow; the attack is then adopted from the next dice count.
    action_attack* noticed = dynamic_cast<action_attack*>(origin);
    game->journal_set_ptr(reinterpret_cast<void**>(&attack), noticed);
    game->journal_set_int(&state, 1);
    // Returning after attack and state are updated keeps a single registration of each listener.
    if (waiting) return;
    game->journal_set_bool(&waiting, true);
    event_entity::add_event_listener(game, EVENT_ID_ATTACK_DICE_CALCULATED, &dice_listener);
    event_entity::add_event_listener(game, EVENT_ID_COMBAT_ENDED, &combat_end_listener);
}

void reckless_hunger::stop_waiting(game_state* game) {
    if (!waiting) return;
    game->journal_set_bool(&waiting, false);
    event_entity::remove_event_listener(game, EVENT_ID_ATTACK_DICE_CALCULATED, &dice_listener);
    event_entity::remove_event_listener(game, EVENT_ID_COMBAT_ENDED, &combat_end_listener);
}

void reckless_hunger::on_attack_dice_calculated(int, game_state* game, const std::string&, void* data) {
    action_attack* counted = static_cast<action_attack*>(static_cast<action*>(data));
    if (counted == nullptr) return;
    // Only a count for the noticed attack is answered; with none noticed, the first counted attack
    // is adopted.
    if (attack != nullptr && attack != counted) return;
    if (attack == nullptr) game->journal_set_ptr(reinterpret_cast<void**>(&attack), counted);
    game->journal_set_int(&state, 2);
    // state is set to 2 before the queuing so that resolve sees step 2; the listeners are then
    // removed, so a later count in the same combat is ignored.
    game->queue_action_group(game->make_single_action_group(this));
    stop_waiting(game);
}

void reckless_hunger::on_combat_ended(int, game_state* game, const std::string&, void*) { stop_waiting(game); }

bool reckless_hunger::resolve(game_state* game) {
    // Outside step 2, or with no attack, nothing is offered.
    if (state != 2 || attack == nullptr) return false;
    // With conquest 2 and dice 3, the prompt is the description followed by the dice count 3 and
    // the conquest 2, each as format_long renders it.
    offer_text_.assign(desc).append(": Roll +").append(format_long(game, dice));
    offer_text_.append(" dice and opponent scores ").append(format_long(game, conquest)).append(" conquest?");
    action_continue_on* accept = game->take_pooled<action_continue_on>();
    accept->init(player, offer_text_);
    offer_alternative(game, accept);
    action_pass_on_may* pass = game->take_pooled<action_pass_on_may>();
    pass->init(player, owner->controller, owner, desc);
    offer_alternative(game, pass);
    return false;
}

void reckless_hunger::on_sub_action_done(game_state* game, action* child, bool) {
    // A pass, or any child other than the accept action, changes nothing.
    if (child == nullptr || child->type_id == action_pass_on_may::class_type_id) return;
    if (child->type_id != action_continue_on::class_type_id || attack == nullptr) return;
    ::player* opponent = owner->controller != nullptr ? owner->controller->opponent : nullptr;
    // Without an opponent the conquest is skipped, but the extra dice are still added.
    if (opponent != nullptr) game->add_bonus_conquest(opponent, conquest);
    attack->add_attack_dice(game, dice);
}
