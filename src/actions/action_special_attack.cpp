/*
 * Drives a special attack through the attack states. init derives the damage-source flags and the
 * display text; step_start first declares the attackers and, when executed again, counts the dice;
 * the roll happens there at once or in its own state; and the count and assignment steps turn the
 * faces into damage and offer its placement until nothing remains. The three combat-only steps
 * return false at once. The scratch members are cleared and refilled at each use rather than
 * rebuilt.
 */
#include "actions/action_special_attack.h"

#include "abilities/catalogue/ability_damage_source_flags.h"
#include "foundation/enumerations.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/number_format.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_declared_attackers.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"

namespace {

// A null cell prints as an empty name; the static empty string keeps the returned reference valid
// after the call.
const std::string& zone_name(const zone* z) {
    static const std::string none;
    return z != nullptr ? z->name : none;
}

}  // namespace

action_special_attack::action_special_attack()
    : declared(false), declared_info(this, std::vector<piece*>(), ATTACK_TYPE_SPECIAL) {
    type_id = class_type_id;
}

void action_special_attack::init(const std::string& label, ability* source, ::player* chooser,
                                 ::player* attacking, zone* cell_, zone* target_cell_, int num_attack_dice_,
                                 const std::vector<piece*>& attackers_, const std::vector<piece*>& defenders_) {
    // No attackers means the ability's player attacks alone, which selects the player flag.
    int flags = attackers_.empty() ? DAMAGE_TYPE_SPECIAL_ATTACK_PLAYER : DAMAGE_TYPE_SPECIAL_ATTACK;
    flags |= ability_damage_source_flags(source);
    action_attack::init(ATTACK_TYPE_SPECIAL, flags, chooser, attacking, cell_, target_cell_, num_attack_dice_,
                        attackers_, defenders_);
    if (attackers_.size() == 1) {
        text.assign(attackers_.front()->display_name);
        if (label.empty()) {
            text.append("'s attack");
        } else {
            text.append(": ").append(label);
        }
    } else {
        // Zero or several attackers: the label is the whole text, and it may be empty.
        text.assign(label);
    }
    // Plain write, so a reused attack announces its attackers again.
    declared = false;
}

void action_special_attack::init_single(const std::string& label, ability* source, ::player* chooser,
                                        ::player* attacking, zone* cell_, zone* target_cell_,
                                        int num_attack_dice_, piece* attacker, piece* defender) {
    // Cleared rather than replaced, so capacity is reused; a null attacker leaves the list empty,
    // which gives init the player-only flag.
    single_attacker.clear();
    if (attacker != nullptr) single_attacker.push_back(attacker);
    single_defender.clear();
    single_defender.push_back(defender);
    init(label, source, chooser, attacking, cell_, target_cell_, num_attack_dice_, single_attacker, single_defender);
}

bool action_special_attack::equals(const action& other) const {
    const action_special_attack* that = dynamic_cast<const action_special_attack*>(&other);
    // Unlike shift and spawn, an action of another class is never equal here.
    if (that == nullptr) return false;
    // Defenders are matched by display name, not pointer; the other attack may hold extra
    // defenders and still match.
    for (const piece* defender : defenders) {
        bool found = false;
        for (const piece* candidate : that->defenders) {
            if (candidate->display_name == defender->display_name) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    if (text != that->text) return false;
    return action::equals(other);
}

std::string action_special_attack::to_string() const {
    switch (state) {
    case STATE_START: {
        std::string shown = text + ": Attack in " + zone_name(target_cell) + " against";
        for (const piece* defender : defenders) shown += " " + defender->display_name;
        return shown;
    }
    case STATE_ROLL_DICE:
        return text + ": Rolling attack dice in " + zone_name(target_cell);
    case STATE_COUNT_RESULTS:
        return text + ": Calculating damage from dice roll " + zone_name(target_cell);
    case STATE_ASSIGN_DAMAGE:
        return text + ": Assigning (remaining) damage in " + zone_name(target_cell);
    default:
        return std::string();
    }
}

bool action_special_attack::step_start(game_state* game, bool* state_changed, int* next_state,
                                       action_group_list&) {
    if (!declared) {
        // Abilities that hear of the attackers resolve before the dice are
        // counted: the attack stays in this state and runs again after them.
        declared_info.attackers = attackers;
        event_entity::notify_event(EVENT_ID_DECLARED_ATTACKERS, game, &declared_info);
        // Journaled, so an undo sends the declaration again; returning true without a state change
        // brings execution back to this step.
        game->journal_set_bool(&declared, true);
        return true;
    }

    // The count passes through the game's dice modifiers and replaces num_attack_dice through the
    // journal.
    int dice = run_num_attack_dice_modifiers(game->num_attack_dice_modifiers, game, this);
    game->journal_set_int(&num_attack_dice, dice);

    // Listeners read the count from this text, so it is made also during a
    // search, in storage kept from one use to the next.
    count_text.assign(text).append(" starting in [").append(zone_name(target_cell));
    // Example: text "Wolf's attack", cell C3 and 4 dice give "Wolf's attack starting in [C3]:
    // number of attack dice 4", the number as format_long renders it.
    count_text.append("]: number of attack dice ").append(format_long(game, dice));
    // Queue length before the event; growth afterwards shows that a listener queued a response.
    const std::size_t queued_before = game->triggered_queue.size();
    event_entity::raise_event(EVENT_ID_ATTACK_DICE_CALCULATED, game, count_text, this);

    *state_changed = true;
    // The dice are rolled once the count stands, as in a strike: abilities
    // that answer the count (rolling fewer dice or more) resolve first, and
    // the roll waits for the attack's next step. With nothing to answer it,
    // the dice are rolled at once.
    if (game->triggered_queue.size() != queued_before) {
        *next_state = STATE_ROLL_DICE;
        return true;
    }
    // Nothing answered the count: roll now and skip STATE_ROLL_DICE.
    roll_counted_dice(game);
    *next_state = STATE_COUNT_RESULTS;
    return true;
}

bool action_special_attack::step_roll_dice(game_state* game, bool* state_changed, int* next_state,
                                           action_group_list&) {
    roll_counted_dice(game);
    *state_changed = true;
    *next_state = STATE_COUNT_RESULTS;
    return true;
}

void action_special_attack::roll_counted_dice(game_state* game) {
    // A count of zero or less rolls nothing and leaves dice_text as it was.
    if (num_attack_dice > 0)
        game->journal_set_string(&dice_text, game->roll_attack_dice(attacking_player, this, num_attack_dice));
}

bool action_special_attack::step_count_results(game_state* game, bool* state_changed, int* next_state,
                                               action_group_list&) {
    count_damage_as_rolled(game);
    // Damage to place moves the attack to assignment.
    if (damage_left > 0) {
        *state_changed = true;
        *next_state = STATE_ASSIGN_DAMAGE;
        return true;
    }
    // An attack without dice that dealt nothing does not count as an
    // attack for those who hear of its end.
    if (num_attack_dice == 0) game->journal_set_bool(&counts_as_attack, false);
    end(game);
    return false;
}

bool action_special_attack::step_assign_damage(game_state* game, bool*, int*, action_group_list& out) {
    bool last_choice = false;
    // Refills alternatives with the current assignment choices; an empty list means nothing
    // remains to place.
    make_assign_damage_choices(game, &last_choice, alternatives);
    if (alternatives.empty()) {
        end(game);
        return false;
    }
    if (!game->anyone_searching()) {
        // Announced only outside searches, with the damage still to assign.
        event_entity::raise_event(EVENT_ID_INFO, game,
                                  "Assigning " + text + " damage, " + format_long(game, damage_left) +
                                      " left to assign",
                                  nullptr);
    }
    // The state is left unchanged, so after the chosen assignment runs, execution returns here for
    // the next choice.
    out.push_back(game->make_action_group(alternatives));
    return true;
}

bool action_special_attack::step_mark_disrupted_destroyed(game_state*, bool*, int*, action_group_list&) {
    return false;
}

bool action_special_attack::step_deathblows(game_state*, bool*, int*, action_group_list&) { return false; }

bool action_special_attack::step_resolve_disrupted_destroyed(game_state*, bool*, int*, action_group_list&) {
    return false;
}
