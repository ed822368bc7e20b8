#pragma once

// What the special-attack abilities share: the attacks they offer and, for
// the abilities that attack several chosen pieces one after another, the
// choosing of the pieces and the running of the attacks in turn.
//
// An attack of such an ability is a pooled action_special_attack, filed
// under the current search depth and appended to the ability's
// pending_actions. The owner is its single attacker and the target its
// single defender, unless the player attacks without a piece. An ability
// that stays on the resolution stack while its attacks run becomes each
// attack's parent (journaled) and hears when it ends; the others leave the
// parent link empty and the attack runs on its own.
//
// The abilities that attack several pieces keep the chosen pieces not yet
// attacked in a journaled list. At each resolution they rebuild the attacks
// from that list, with every dice count evaluated anew, and after each
// finished attack they set the game state's handle_damage_between_steps, so
// that damage left outside combat is handled between the attacks.

#include <string>
#include <vector>

#include "conditions/condition.h"

class ability;
class action;
class action_special_attack;
class calculation;
class game_state;
class piece;
class player;
class zone;

// The dice of an attack of the ability on the target: the calculation's
// value with the target as the piece in question. A missing calculation
// counts as 0.
int special_attack_dice(game_state* game, ability* source, const calculation* power, piece* target);

// Offers an attack on the target with the dice and the text (the attack
// shows the attacker's name before it): by the owner from its zone into
// attack_zone, for the ability's player and the owner's controller. With
// report_back the ability becomes the attack's parent.
action_special_attack* offer_owner_attack(game_state* game, ability* source, const std::string& text,
                                          zone* attack_zone, int dice, piece* target, bool report_back);

// Offers an attack on the target by the player alone, with no attacking
// piece: the player is both the chooser and the attacking player, and the
// dice start from the owner's zone into the target's. No parent.
action_special_attack* offer_player_attack(game_state* game, ability* source, const std::string& text,
                                           player* attacking, int dice, piece* target);

// The pieces of the list, in its order, that are not chosen yet and pass
// every condition (asked for the ability, up to the first that fails): with
// take_at_once each is appended to chosen (journaled) without a choice;
// otherwise the choice of each is offered to the ability's player, shown as
// the text, ": Choose " and the piece's name, with the ability as parent.
// Answers how many choices were offered.
int offer_target_choices(game_state* game, ability* source, const std::vector<piece*>& pieces,
                         std::vector<piece*>* chosen, const condition_list& conditions, const std::string& text,
                         bool take_at_once);

// Offers the choice to stop choosing pieces, shown as done_text, to the
// ability's player with the ability as parent.
void offer_done_choosing(game_state* game, ability* source, const std::string& done_text);

// Offers, all at once, an attack by the owner on each chosen piece that
// still passes every condition, wherever it stands now, with the dice
// evaluated against it and the ability as parent. Answers whether any was
// offered.
bool offer_attacks_on_chosen(game_state* game, ability* source, const std::vector<piece*>& chosen,
                             const condition_list& conditions, const calculation* power, const std::string& text);

// Reads a finished child of such an ability: once an attack has run its
// last step (child_more false), its defender leaves the chosen pieces and
// damage is to be handled before the next attack (both journaled). Answers
// whether the child was such an attack; anything else changes nothing.
bool chosen_attack_finished(game_state* game, std::vector<piece*>* chosen, action* child, bool child_more);
