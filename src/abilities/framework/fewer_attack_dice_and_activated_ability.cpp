/*
 * Runs the fewer-dice offer as a small state machine kept in the journaled state field. A
 * declaration naming the owner triggers it without resolving. reset sets step 1 and registers
 * on_dice_calculated, which stores the counted attack, sets step 2, queues this ability as its own
 * action group and unregisters. At step 2, resolve evaluates N and offers accept or decline.
 * on_sub_action_done then drops the dice and sets step 3, or sets step 4. At step 3, resolve
 * passes the follow-up on through pending_actions.
 */
#include "abilities/framework/fewer_attack_dice_and_activated_ability.h"

#include <algorithm>

#include "abilities/framework/activated_ability.h"
#include "actions/action_attack.h"
#include "actions/action_continue_on.h"
#include "actions/action_pass_on_may.h"
#include "calculations/calculation.h"
#include "calculations/calculation_extra.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/number_format.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"
#include "journal/events/listener_registration.h"

namespace {

// The step values kept in state: 1 waiting, 2 offer due, 3 accepted, 4 declined.
const int fewer_dice_waiting = 1;
const int fewer_dice_offer_due = 2;
const int fewer_dice_accepted = 3;
const int fewer_dice_declined = 4;

// Room for the accepting choice's text, so that rebuilding it does not
// allocate once warm.
const std::size_t fewer_dice_text_room = 128;

}  // namespace

fewer_attack_dice_and_activated_ability::fewer_attack_dice_and_activated_ability(
    piece* owner_, calculation* num_dice_calculation_, activated_ability* follow_up_ability_,
    const std::string& desc_, const std::string& desc_long_)
    : triggered_ability(class_type_id, owner_, EVENT_ID_DECLARED_ATTACKERS),
      num_dice_calculation(num_dice_calculation_),
      counted_attack(nullptr),
      follow_up_ability(follow_up_ability_),
      num_fewer_dice(0) {
    state = fewer_dice_waiting;
    desc = desc_;
    desc_long = desc_long_;
    // The listener is a member, so the same address is used to register, look up and remove it.
    dice_listener = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_dice_calculated(event_id, game, text, data);
    };
    // The ability is queued by on_dice_calculated instead, once the dice are counted.
    queue_on_trigger = false;
    offer_text.reserve(fewer_dice_text_room);
}

// The listener is registered only while waiting; abilities live as long as
// their game state.
fewer_attack_dice_and_activated_ability::~fewer_attack_dice_and_activated_ability() { dice_listener = nullptr; }

void fewer_attack_dice_and_activated_ability::bind(game_state* game, const std::vector<piece*>& all_pieces) {
    // The follow-up is not in the piece's own lists, so it is bound here.
    if (follow_up_ability != nullptr) follow_up_ability->bind(game, all_pieces);
    triggered_ability::bind(game, all_pieces);
}

bool fewer_attack_dice_and_activated_ability::should_trigger(game_state*, void* event_data, bool* resolve) {
    const event_info_declared_attackers* declared = static_cast<const event_info_declared_attackers*>(event_data);
    // Missing event data never triggers.
    if (declared == nullptr) return false;
    const std::vector<piece*>& attackers = declared->attackers;
    if (std::find(attackers.begin(), attackers.end(), owner) == attackers.end()) return false;
    *resolve = false;
    return true;
}

void fewer_attack_dice_and_activated_ability::reset(game_state* game, void*) {
    game->journal_set_int(&num_fewer_dice, 0);
    game->journal_set_ptr(reinterpret_cast<void**>(&counted_attack), nullptr);
    game->journal_set_int(&state, fewer_dice_waiting);
    // A second declaration before the dice are counted waits for the same
    // count: one registration is enough.
    if (!is_listener_registered(game, EVENT_ID_ATTACK_DICE_CALCULATED, &dice_listener))
        event_entity::add_event_listener(game, EVENT_ID_ATTACK_DICE_CALCULATED, &dice_listener);
}

void fewer_attack_dice_and_activated_ability::on_dice_calculated(int, game_state* game, const std::string&,
                                                                 void* data) {
    // Set before queuing, so the queued resolve finds the offer due.
    game->journal_set_int(&state, fewer_dice_offer_due);
    game->journal_set_ptr(reinterpret_cast<void**>(&counted_attack), static_cast<action_attack*>(data));
    game->queue_action_group(game->make_single_action_group(this));
    // Removed after the first count, so later attacks' counts do not reach this trigger until the
    // next reset registers it again.
    event_entity::remove_event_listener(game, EVENT_ID_ATTACK_DICE_CALCULATED, &dice_listener);
}

bool fewer_attack_dice_and_activated_ability::resolve(game_state* game) {
    if (state == fewer_dice_offer_due) {
        // Without a calculation, a follow-up or an attack, the step ends with no offer, and state
        // stays 2.
        if (num_dice_calculation == nullptr || follow_up_ability == nullptr || counted_attack == nullptr)
            return false;
        game->journal_set_int(&num_fewer_dice,
                              num_dice_calculation->evaluate(game, this, calculation_extra::none()));
        // Example: N = 2 against an attack with 1 die makes no offer. With exactly 2 dice the
        // offer stands, and accepting leaves 0.
        if (counted_attack->num_attack_dice < num_fewer_dice) return false;

        // Rebuilt in the reserved buffer: desc, then N as format_long writes it, then the
        // question.
        offer_text.assign(desc);
        offer_text.append(": Roll ");
        offer_text.append(format_long(game, num_fewer_dice));
        offer_text.append(" fewer dice?");
        action_continue_on* accept = game->take_pooled<action_continue_on>();
        accept->init(player, offer_text);
        offer_alternative(game, accept);
        action_pass_on_may* decline = game->take_pooled<action_pass_on_may>();
        decline->init(player, owner->controller, owner, desc);
        offer_alternative(game, decline);
        // True: the step waits for the player's choice.
        return true;
    }
    if (state == fewer_dice_accepted) {
        // Not activated: nothing is paid or recorded. Reset, so that it acts
        // at every use rather than from the step its last use left it in.
        follow_up_ability->set_player(game, player);
        follow_up_ability->reset(game);
        // The follow-up is handed on through pending_actions, and this ability's step ends.
        pending_actions.push_back(follow_up_ability);
        return false;
    }
    // Steps 1 and 4 do nothing.
    return false;
}

void fewer_attack_dice_and_activated_ability::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id == action_pass_on_may::class_type_id) {
        game->journal_set_int(&state, fewer_dice_declined);
        return;
    }
    // Any child other than the decline counts as acceptance. Example: N = 2 adds -2 dice, negated
    // through negate_clamped rather than unary minus.
    counted_attack->add_attack_dice(game, negate_clamped(num_fewer_dice));
    game->journal_set_int(&state, fewer_dice_accepted);
}
