/*
 * Gives the special-attack abilities their attacks and target choices. special_attack_dice
 * evaluates the dice, and offer_owner_attack and offer_player_attack draw a pooled
 * action_special_attack and attach it to the ability. offer_target_choices and offer_done_choosing
 * offer the choosing step, offer_attacks_on_chosen rebuilds one attack per remaining chosen piece,
 * and chosen_attack_finished consumes each finished attack. The chosen list is the shared state:
 * taking a piece at once appends to it, and a finished attack removes its defender, both through
 * the game's journal.
 */
#include "abilities/library/special_attacks/special_attack_steps.h"

#include <algorithm>

#include "abilities/framework/ability.h"
#include "abilities/framework/action_and.h"
#include "abilities/framework/piece_choice_offers.h"
#include "actions/action_choose_piece.h"
#include "actions/action_continue_on.h"
#include "actions/action_special_attack.h"
#include "calculations/calculation_extra.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/state_change.h"

int special_attack_dice(game_state* game, ability* source, const calculation* power, piece* target) {
    // calculation_extra::of_piece makes the target the piece in question, so one calculation can
    // give different dice for each target.
    return calculation_value(power, game, source, calculation_extra::of_piece(target));
}

action_special_attack* offer_owner_attack(game_state* game, ability* source, const std::string& text,
                                          zone* attack_zone, int dice, piece* target, bool report_back) {
    piece* owner = source->owner;
    action_special_attack* attack = game->take_pooled<action_special_attack>();
    // The ability's player chooses and the owner's controller attacks. The dice go from the
    // owner's current zone into attack_zone, and owner and target fill the single attacker and
    // defender slots.
    attack->init_single(text, source, source->player, owner->controller, owner->zone, attack_zone, dice, owner, target);
    // offer_alternative makes the ability the parent, so it hears on_sub_action_done. Without
    // report_back the attack is only appended to pending_actions and nothing reports back.
    if (report_back) {
        source->offer_alternative(game, attack);
    } else {
        source->pending_actions.push_back(attack);
    }
    return attack;
}

action_special_attack* offer_player_attack(game_state* game, ability* source, const std::string& text,
                                           player* attacking, int dice, piece* target) {
    action_special_attack* attack = game->take_pooled<action_special_attack>();
    // The attacker slot is null because no piece attacks, and the attacking player is both chooser
    // and attacker.
    attack->init_single(text, source, attacking, attacking, source->owner->zone, target->zone, dice, nullptr, target);
    source->pending_actions.push_back(attack);
    return attack;
}

int offer_target_choices(game_state* game, ability* source, const std::vector<piece*>& pieces,
                         std::vector<piece*>* chosen, const condition_list& conditions, const std::string& text,
                         bool take_at_once) {
    int offered = 0;
    // Indexed: taking a piece at once changes the chosen list, never the
    // list walked, but the walked list may be the game's own.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        piece* candidate = pieces[i];
        // Pieces already chosen are skipped, so a piece never appears twice in chosen and is never
        // offered again.
        if (std::find(chosen->begin(), chosen->end(), candidate) != chosen->end()) continue;
        if (!piece_conditions_met(conditions, game, source, candidate)) continue;
        if (take_at_once) {
            // Taken pieces are not counted. For example, three passing pieces with take_at_once
            // give 0 offered and three appended to chosen.
            game->journal_piece_list(STATE_CHANGE_OP_ADD, chosen, candidate);
            continue;
        }
        offer_piece_choice(source, game, source->player, candidate, text);
        ++offered;
    }
    return offered;
}

void offer_done_choosing(game_state* game, ability* source, const std::string& done_text) {
    action_continue_on* done = game->take_pooled<action_continue_on>();
    done->init(source->player, done_text);
    // Offered as an alternative beside the piece choices, with the ability as parent, so the
    // ability hears when it is picked.
    source->offer_alternative(game, done);
}

bool offer_attacks_on_chosen(game_state* game, ability* source, const std::vector<piece*>& chosen,
                             const condition_list& conditions, const calculation* power, const std::string& text) {
    bool offered = false;
    for (piece* target : chosen) {
        // Conditions are checked again at every rebuild. A chosen piece that no longer passes
        // stays in chosen but gets no attack this time.
        if (!piece_conditions_met(conditions, game, source, target)) continue;
        offer_owner_attack(game, source, text, target->zone, special_attack_dice(game, source, power, target), target,
                           true);
        offered = true;
    }
    return offered;
}

bool chosen_attack_finished(game_state* game, std::vector<piece*>* chosen, action* child, bool child_more) {
    // A child that is not an attack answers false and changes nothing.
    if (child->type_id != action_special_attack::class_type_id) return false;
    // An attack with steps left still counts as an attack, but its defender leaves chosen only
    // after the last step.
    if (child_more) return true;
    const action_special_attack* attack = static_cast<const action_special_attack*>(child);
    if (!attack->defenders.empty()) {
        piece* target = attack->defenders.front();
        // The defender is removed only while it is still listed, so the journal never records a
        // removal of a missing piece.
        if (std::find(chosen->begin(), chosen->end(), target) != chosen->end()) {
            game->journal_piece_list(STATE_CHANGE_OP_REMOVE, chosen, target);
        }
    }
    // The flag is journaled only when it is not already set, which avoids a redundant journal
    // entry.
    if (!game->handle_damage_between_steps) game->journal_set_bool(&game->handle_damage_between_steps, true);
    return true;
}
