/*
 * Runs a regular attack as a state machine. Each step_ method returns whether the attack goes on
 * and sets state_changed and next_state when it moves. The attack calculates and rolls its dice,
 * offers an optional shield, counts blades and damage, spends blades through blade abilities and
 * assigns damage. Then come passes of marking, deathblows, and disruption or destruction.
 * Deathblow cells, judged, disrupted and deathblow pieces, and the blade assigner and resolver
 * live on the attack across passes. Choices gather in alternatives and go to out as one group per
 * execution, and end(game) finishes the attack.
 */
#include "actions/action_regular_attack.h"

#include <algorithm>
#include <cstdint>

#include "abilities/framework/activated_ability.h"
#include "actions/action_activate_ability.h"
#include "actions/action_continue_on.h"
#include "actions/action_deathblow.h"
#include "actions/action_destroy.h"
#include "actions/action_disrupt.h"
#include "actions/done_deathblows_label.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "foundation/saturating.h"
#include "game/action_group_list.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/permission_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "journal/state_change.h"
#include "players/player.h"

// resolution_pass counts the combat resolution passes and starts at 1.
action_regular_attack::action_regular_attack()
    : resolution_pass(1), blade_assigner(nullptr), blade_resolver(nullptr) {
    type_id = class_type_id;
}

// Plain writes for a fresh or pooled object. The attacking player both assigns and resolves blades
// until the setters change that.
void action_regular_attack::init(::player* chooser, ::player* attacking, zone* cell_, zone* target_cell_,
                                 int num_attack_dice_, const std::vector<piece*>& attackers_,
                                 std::vector<piece*> defenders_) {
    action_attack::init(ATTACK_TYPE_REGULAR, DAMAGE_TYPE_REGULAR_ATTACK, chooser, attacking, cell_, target_cell_,
                        num_attack_dice_, attackers_, std::move(defenders_));
    resolution_pass = 1;
    attacker_deathblow_cells.clear();
    defender_deathblow_cells.clear();
    judged_pieces.clear();
    disrupted_pieces.clear();
    deathblow_pieces.clear();
    blade_assigner = attacking;
    blade_resolver = attacking;
}

// Journaled twin of init: each field is written only when it differs or its list is non-empty, so
// the journal holds only real changes.
void action_regular_attack::reinit_journaled(game_state* game, ::player* chooser, ::player* attacking,
                                             zone* cell_, zone* target_cell_, int num_attack_dice_,
                                             const std::vector<piece*>& attackers_,
                                             const std::vector<piece*>& defenders_) {
    action_attack::reinit_journaled(game, ATTACK_TYPE_REGULAR, DAMAGE_TYPE_REGULAR_ATTACK, chooser, attacking, cell_,
                                    target_cell_, num_attack_dice_, attackers_, defenders_);
    if (resolution_pass != 1) game->journal_set_int(&resolution_pass, 1);
    if (!attacker_deathblow_cells.empty())
        game->journal_zone_list(STATE_CHANGE_OP_EMPTY, &attacker_deathblow_cells, nullptr);
    if (!defender_deathblow_cells.empty())
        game->journal_zone_list(STATE_CHANGE_OP_EMPTY, &defender_deathblow_cells, nullptr);
    // The three piece lists are emptied the same way, each only when it holds something.
    for (std::vector<piece*>* list : {&judged_pieces, &disrupted_pieces, &deathblow_pieces}) {
        if (!list->empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, list, nullptr);
    }
    if (blade_assigner != attacking) set_blade_assigner(game, attacking);
    if (blade_resolver != attacking) set_blade_resolver(game, attacking);
}

// Journaled so that changing who assigns blades can be reverted with the rest of the state.
void action_regular_attack::set_blade_assigner(game_state* game, ::player* p) {
    game->journal_set_player(&blade_assigner, p);
}

void action_regular_attack::set_blade_resolver(game_state* game, ::player* p) {
    game->journal_set_player(&blade_resolver, p);
}

// The list is chosen by comparing with the attacking player; any other player maps to the
// defender's cells.
void action_regular_attack::remove_deathblow_cell(game_state* game, ::player* p, zone* z) {
    std::vector<zone*>* cells = p == attacking_player ? &attacker_deathblow_cells : &defender_deathblow_cells;
    game->journal_zone_list(STATE_CHANGE_OP_REMOVE, cells, z);
}

// Journaled append with no duplicate check. add_deathblow_cells skips the pieces listed here.
void action_regular_attack::add_deathblow_piece(game_state* game, piece* p) {
    game->journal_piece_list(STATE_CHANGE_OP_ADD, &deathblow_pieces, p);
}

// Pieces listed here are skipped when resolution choices are made, and have their damage cleared
// when the pass ends.
void action_regular_attack::add_disrupted_piece(game_state* game, piece* p) {
    game->journal_piece_list(STATE_CHANGE_OP_ADD, &disrupted_pieces, p);
}

std::string action_regular_attack::to_string() const {
    switch (state) {
    case STATE_START:
        return cell_text("Attack starting");
    case STATE_ROLL_DICE:
        return cell_text("Rolling attack dice");
    case STATE_COUNT_RESULTS:
        return cell_text("Calculating blades/damage from dice roll");
    case STATE_ASSIGN_SHIELD:
        return cell_text("Assigning shield (if any)");
    case STATE_ASSIGN_BLADES:
        // blades_left and damage_left show what is still unassigned, so the text shrinks as
        // choices are made.
        return cell_text("Assigning (remaining) " + std::to_string(blades_left) + " blade(s)");
    case STATE_ASSIGN_DAMAGE:
        return cell_text("Assigning (remaining) " + std::to_string(damage_left) + " damage");
    case STATE_MARK_DISRUPTED_DESTROYED:
        return cell_text("Marking as disrupted or destroyed");
    case STATE_DEATHBLOWS:
        return cell_text("Doing deathblows");
    case STATE_RESOLVE_DISRUPTED_DESTROYED:
        return cell_text("Handling disrupted and destroyed pieces");
    default:
        return cell_text("Continue attack");
    }
}

bool action_regular_attack::step_start(game_state* game, bool* state_changed, int* next_state, action_group_list&) {
    // The dice count passes through the modifiers first. The listeners are always notified, but
    // the text is reported only outside a search.
    int dice = run_num_attack_dice_modifiers(game->num_attack_dice_modifiers, game, this);
    game->journal_set_int(&num_attack_dice, dice);
    event_entity::notify_event(EVENT_ID_ATTACK_DICE_CALCULATED, game, this);
    if (!game->anyone_searching())
        report(game, "Number of attack dice calculated " + std::to_string(dice), EVENT_ID_ATTACK_DICE_CALCULATED);
    *state_changed = true;
    *next_state = STATE_ROLL_DICE;
    return true;
}

bool action_regular_attack::step_roll_dice(game_state* game, bool* state_changed, int* next_state,
                                           action_group_list&) {
    *state_changed = true;
    // With zero or negative dice no roll happens and the shield step is skipped; counting uses the
    // current dice_text.
    if (num_attack_dice <= 0) {
        *next_state = STATE_COUNT_RESULTS;
        return true;
    }
    // The rolled faces are stored as text, which the later steps read back.
    game->journal_set_string(&dice_text, game->roll_attack_dice(attacking_player, this, num_attack_dice));
    *next_state = STATE_ASSIGN_SHIELD;
    return true;
}

bool action_regular_attack::step_assign_shield(game_state* game, bool* state_changed, int* next_state,
                                               action_group_list& out) {
    // A shield triggers only on a roll whose damage beats its dice count.
    if (dice_damage(dice_text) > num_attack_dice) {
        alternatives.clear();
        // The modifiers decide which pieces may assign a shield. Each usable shield is offered
        // with its controller as both chooser and activator.
        run_shield_assignees_modifiers(game->shield_assignees_modifiers, game, this, assignee_scratch);
        for (piece* p : assignee_scratch) {
            game->get_shield_abilities(p, ability_scratch);
            for (activated_ability* shield : ability_scratch) {
                if (shield->can_use(game)) offer_activation(game, p->controller, p->controller, shield);
            }
        }
        if (!alternatives.empty()) {
            // The controller must take one of the shields: none declines.
            report(game, "Assigning triggered shield", 0);
            out.push_back(game->make_action_group(alternatives));
            *state_changed = true;
            *next_state = STATE_COUNT_RESULTS;
            return true;
        }
    }
    // Without a shield the count happens in this same execution.
    return step_count_results(game, state_changed, next_state, out);
}

bool action_regular_attack::step_count_results(game_state* game, bool* state_changed, int* next_state,
                                               action_group_list&) {
    std::string faces = dice_text;
    // The face text is rewritten through the modifiers before counting, so blades and damage come
    // from the modified faces.
    game->journal_set_string(&dice_text, run_attack_dice_modifiers(game->attack_dice_modifiers, game, faces, this));

    int blades = count_blade_faces(dice_text);
    int damage = run_dice_damage_modifiers(game->dice_damage_modifiers, game, dice_damage(dice_text), dice_text, this);
    // The counts add to what effects and abilities gave the attack before.
    game->journal_set_int(&blades_left, add_clamped(blades_left, blades));
    game->journal_set_int(&damage_left, add_clamped(damage_left, damage));
    // Negative damage from the modifiers is floored: damage_left 1 plus a roll worth -3 gives -2,
    // stored as 0.
    if (damage_left < 0) game->journal_set_int(&damage_left, 0);

    event_entity::notify_event(EVENT_ID_DONE_CALCULATIONS_FROM_ROLL, game, this);
    if (!game->anyone_searching()) {
        report(game,
               "Final counts for attack: blade(s) " + std::to_string(blades_left) + ", damage " +
                   std::to_string(damage_left),
               EVENT_ID_DONE_CALCULATIONS_FROM_ROLL);
    }

    // Blades are assigned before damage; with neither left, the attack ends here.
    if (blades_left >= 1) {
        *state_changed = true;
        *next_state = STATE_ASSIGN_BLADES;
        return true;
    }
    if (damage_left >= 1) {
        *state_changed = true;
        *next_state = STATE_ASSIGN_DAMAGE;
        return true;
    }
    // Nothing to assign. An attack that had no dice at all does not count
    // as an attack for those who hear of its end.
    if (num_attack_dice == 0) game->journal_set_bool(&counts_as_attack, false);
    end(game);
    return false;
}

bool action_regular_attack::step_assign_blades(game_state* game, bool* state_changed, int* next_state,
                                               action_group_list& out) {
    // An ability is offered only if it is usable, has not been used already, and its activation
    // cost can be paid from the remaining blades.
    if (blades_left >= 1) {
        if (!game->anyone_searching())
            report(game, "Assigning blade(s), " + std::to_string(blades_left) + " remain(s) to be assigned", 0);
        alternatives.clear();
        run_blade_assignees_modifiers(game->blade_assignees_modifiers, game, this, assignee_scratch);
        for (piece* p : assignee_scratch) {
            game->get_blade_abilities(p, ability_scratch);
            for (activated_ability* blade : ability_scratch) {
                if (!blade->can_use(game)) continue;
                if (game->was_ability_used(blade)) continue;
                if (!game->can_pay_activation_cost(blade, blades_left)) continue;
                // blade_assigner picks the ability and blade_resolver activates it; both default
                // to the attacking player.
                offer_activation(game, blade_assigner, blade_resolver, blade);
            }
        }
        if (!alternatives.empty()) {
            // The chosen activation pays its blades; this state then runs
            // again with the rest.
            out.push_back(game->make_action_group(alternatives));
            return true;
        }
    }
    // Blades that no ability can use are left unspent.
    *state_changed = true;
    *next_state = damage_left >= 1 ? STATE_ASSIGN_DAMAGE : STATE_MARK_DISRUPTED_DESTROYED;
    return true;
}

bool action_regular_attack::step_assign_damage(game_state* game, bool* state_changed, int* next_state,
                                               action_group_list& out) {
    // make_assign_damage_choices sets last_choice when this group settles all remaining damage.
    bool last_choice = false;
    make_assign_damage_choices(game, &last_choice, alternatives);
    if (!alternatives.empty()) {
        if (!game->anyone_searching())
            report(game, "Assigning combat damage, " + std::to_string(damage_left) + " left to assign", 0);
        // On the last choice the group is pushed and the state moves to marking in the same
        // return, so marking follows that final choice.
        out.push_back(game->make_action_group(alternatives));
        // Each choice is followed by this state again, until the last one.
        if (!last_choice) return true;
    }
    *state_changed = true;
    *next_state = STATE_MARK_DISRUPTED_DESTROYED;
    return true;
}

// Built with the ability's own activation cost and a payer that wraps this attack.
void action_regular_attack::offer_activation(game_state* game, ::player* chooser, ::player* activating,
                                             activated_ability* ability) {
    action_activate_ability* activation = game->take_pooled<action_activate_ability>();
    activation->init(chooser, activating, ability, ability->activation_cost, true, activation_payer(this));
    alternatives.push_back(activation);
}

// --- The resolution of a combat: marks, deathblows, disruptions and
// destructions, pass after pass until nothing new is left ---

namespace {

// Matches by pointer identity, not by name.
bool contains_piece(const std::vector<piece*>& list, const piece* p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

}  // namespace

// A continue-on finished in the deathblow state empties its player's cells. Which list is emptied
// depends on whether the player is the attacking player.
void action_regular_attack::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id != action_continue_on::class_type_id || state != STATE_DEATHBLOWS) return;
    std::vector<zone*>* cells = child->player == attacking_player ? &attacker_deathblow_cells
                                                                  : &defender_deathblow_cells;
    if (!cells->empty()) game->journal_zone_list(STATE_CHANGE_OP_EMPTY, cells, nullptr);
}

bool action_regular_attack::step_mark_disrupted_destroyed(game_state* game, bool* state_changed, int* next_state,
                                                          action_group_list& out) {
    // mark_damaged_pieces skips the pieces already in judged_pieces, and the chosen mark adds its
    // piece there.
    game->mark_damaged_pieces(&judged_pieces, alternatives);
    if (!alternatives.empty()) {
        // The chosen mark joins judged_pieces; this state then runs again.
        report(game, "Marking as disrupted/destroyed", 0);
        out.push_back(game->make_action_group(alternatives));
        return true;
    }
    *state_changed = true;
    *next_state = find_deathblow_cells(game) ? STATE_DEATHBLOWS : STATE_RESOLVE_DISRUPTED_DESTROYED;
    return true;
}

// Appends to both lists, so a cell still left from an earlier pass also counts.
bool action_regular_attack::find_deathblow_cells(game_state* game) {
    add_deathblow_cells(game, attacking_player, &attacker_deathblow_cells);
    add_deathblow_cells(game, attacking_player->opponent, &defender_deathblow_cells);
    return !attacker_deathblow_cells.empty() || !defender_deathblow_cells.empty();
}

void action_regular_attack::add_deathblow_cells(game_state* game, ::player* p, std::vector<zone*>* cells) {
    for (const std::vector<piece*>& list : game->marked_for_destruction) {
        for (piece* marked : list) {
            // Only creatures controlled by p that pass the deathblow checks count, and not those
            // already in deathblow_pieces; each cell is added once.
            if (marked->controller != p || !marked->is_creature) continue;
            if (!run_can_deathblow_checks(game->can_deathblow_checks, game, marked)) continue;
            if (contains_piece(deathblow_pieces, marked)) continue;
            if (std::find(cells->begin(), cells->end(), marked->zone) != cells->end()) continue;
            game->journal_zone_list(STATE_CHANGE_OP_ADD, cells, marked->zone);
        }
    }
}

bool action_regular_attack::step_deathblows(game_state* game, bool* state_changed, int* next_state,
                                            action_group_list& out) {
    report(game, "Doing deathblows", 0);
    alternatives.clear();
    // The attacking player's deathblows come first; the defender's only
    // once that list is used up.
    ::player* chooser = attacking_player;
    offer_deathblows(game, chooser, attacker_deathblow_cells);
    if (alternatives.empty()) {
        chooser = attacking_player->opponent;
        offer_deathblows(game, chooser, defender_deathblow_cells);
    }
    // Both lists are empty, so resolution begins.
    if (alternatives.empty()) {
        *state_changed = true;
        *next_state = STATE_RESOLVE_DISRUPTED_DESTROYED;
        return true;
    }
    // The continue-on lets the chooser stop. Through its parent link it empties that chooser's
    // cells, which hands the turn to the other side.
    action_continue_on* done = game->take_pooled<action_continue_on>();
    done->init(chooser, done_deathblows_label());
    done->set_parent(game, this);
    alternatives.push_back(done);
    out.push_back(game->make_action_group(alternatives));
    return true;
}

// Unlike the continue-on, these deathblows are given no parent here.
void action_regular_attack::offer_deathblows(game_state* game, ::player* p, const std::vector<zone*>& cells) {
    for (zone* deathblow_cell : cells) {
        action_deathblow* deathblow = game->take_pooled<action_deathblow>();
        deathblow->init(p, p, deathblow_cell);
        alternatives.push_back(deathblow);
    }
}

bool action_regular_attack::step_resolve_disrupted_destroyed(game_state* game, bool* state_changed,
                                                             int* next_state, action_group_list& out) {
    // One group per execution; the state repeats until nothing marked is left to resolve.
    make_resolution_choices(game, alternatives);
    if (!alternatives.empty()) {
        // One piece at a time, and none may be passed over.
        out.push_back(game->make_action_group(alternatives));
        return true;
    }

    // The pass is over.
    if (!judged_pieces.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &judged_pieces, nullptr);
    // Damage is cleared while disrupted_pieces is still filled, because the list is emptied right
    // after.
    for (piece* disrupted : disrupted_pieces) game->clear_damage(disrupted);
    if (!disrupted_pieces.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &disrupted_pieces, nullptr);

    bool pending = game->has_pending_damage_results();
    bool deathblow = has_possible_deathblow(game);
    bool marked = has_marked_pieces(game);
    // The attack ends only when no damage is pending, no deathblow is possible and no piece is
    // marked; otherwise another pass starts at marking.
    if (!pending && !deathblow && !marked) {
        end(game);
        return false;
    }
    *state_changed = true;
    *next_state = STATE_MARK_DISRUPTED_DESTROYED;
    // The counter only goes up, once per extra pass, and is journaled.
    game->journal_set_int(&resolution_pass, resolution_pass + 1);
    return true;
}

void action_regular_attack::make_resolution_choices(game_state* game, std::vector<action*>& out) {
    out.clear();
    ::player* acting = game->get_acting_player();
    make_disrupt_destroy_choices(game, acting, acting->opponent, out);
    if (out.empty()) make_disrupt_destroy_choices(game, acting->opponent, acting, out);
}

void action_regular_attack::make_disrupt_destroy_choices(game_state* game, ::player* chooser, ::player* owner,
                                                         std::vector<action*>& out) {
    for (piece* marked : game->marked_for_disruption) {
        // Pieces already recorded as disrupted in this combat are skipped on both lists.
        if (marked->controller != owner || contains_piece(disrupted_pieces, marked)) continue;
        action_disrupt* disrupt = game->take_pooled<action_disrupt>();
        disrupt->init(chooser, marked, false);
        disrupt->set_parent(game, this);
        out.push_back(disrupt);
    }
    for (const std::vector<piece*>& list : game->marked_for_destruction) {
        for (piece* marked : list) {
            if (marked->controller != owner || contains_piece(disrupted_pieces, marked)) continue;
            action_destroy* destroy = game->take_pooled<action_destroy>();
            // The destroyer credited is the one the game holds for that piece, not the chooser.
            destroy->init(chooser, marked, game->get_destroying_player(marked));
            out.push_back(destroy);
        }
    }
}

bool action_regular_attack::has_possible_deathblow(game_state* game) {
    for (const std::vector<piece*>& list : game->marked_for_destruction) {
        for (piece* marked : list) {
            // Only pieces controlled by the attacking player or that player's opponent are
            // checked.
            if (marked->controller != attacking_player && marked->controller != attacking_player->opponent) continue;
            if (run_can_deathblow_checks(game->can_deathblow_checks, game, marked)) return true;
        }
    }
    return false;
}

bool action_regular_attack::has_marked_pieces(game_state* game) {
    ::player* acting = game->get_acting_player();
    // The two players concerned are taken relative to the game's acting player.
    auto concerned = [acting](const piece* p) { return p->controller == acting || p->controller == acting->opponent; };
    for (const piece* marked : game->marked_for_disruption) {
        if (concerned(marked)) return true;
    }
    for (const std::vector<piece*>& list : game->marked_for_destruction) {
        for (const piece* marked : list) {
            if (concerned(marked)) return true;
        }
    }
    return false;
}
