/*
 * Writes a game state as lines of text: turn and flags, players, zones, pieces, spawn pools,
 * damage and marks, the resolution stack and triggered queue, counters, listeners, expiring
 * effects, the holds of handed-out objects and every hook list. dump_state writes nameless objects
 * by address, so its text can match only within one game state; dump_state_by_value writes counts,
 * action texts or fixed words instead and sorts wherever order follows addresses, so two separate
 * game states in the same position can give the same text.
 */
#include "support/state_dump.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "actions/action.h"
#include "effects/effect.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "players/encumbered_spawn_points.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "turns/phase_sequence.h"

namespace {

// Null gives "-", so unset players, zones and pieces print without failing.
std::string dump_name_of(const player* p) { return p ? p->name : "-"; }
std::string dump_name_of(const zone* z) { return z ? z->name : "-"; }
std::string dump_name_of(const piece* p) {
    // The index is appended, e.g. "Name#3", so two pieces sharing a display name stay apart.
    return p ? p->display_name + "#" + std::to_string(p->index) : "-";
}

template <typename T>
std::string names(const std::vector<T*>& list) {
    std::string text = "[";
    // Elements are space-separated in brackets, e.g. "[a b]"; an empty list prints "[]".
    for (size_t i = 0; i < list.size(); ++i) text += (i ? " " : "") + dump_name_of(list[i]);
    return text + "]";
}

// By value, a list of objects that have no name shows only its length, so
// that two game states with objects of their own can agree.
template <typename T>
std::string addresses(const std::vector<T*>& list, bool by_value) {
    if (by_value) return "(" + std::to_string(list.size()) + ")";
    std::ostringstream out;
    out << "[";
    // Cast to const void* so the stream writes the address, not the object.
    for (size_t i = 0; i < list.size(); ++i) out << (i ? " " : "") << static_cast<const void*>(list[i]);
    out << "]";
    return out.str();
}

std::string pair_of(const int (&values)[2]) {
    return std::to_string(values[0]) + " " + std::to_string(values[1]);
}

std::string action_text(const action* a, bool by_value) {
    if (!a) return "-";
    std::ostringstream out;
    // type_id comes first in both modes; by value the action's own text stands where its address
    // would be.
    out << a->type_id;
    if (by_value) {
        out << "\"" << a->to_string() << "\"";
    } else {
        out << "@" << static_cast<const void*>(a);
    }
    // State and player are written in both modes, so a change to either shows even by value.
    out << "(" << a->state << " " << dump_name_of(a->player) << ")";
    return out.str();
}

std::string group_text(const action_group* group, bool by_value) {
    std::string text = "{";
    // The group's actions print in its own order inside braces, e.g. "{a b}".
    for (size_t i = 0; i < group->size(); ++i) text += (i ? " " : "") + action_text((*group)[i], by_value);
    return text + "}";
}

template <typename Hook>
void dump_hook_list(std::ostream& out, const char* name, const hook_list<Hook>& list, bool by_value) {
    out << "  " << name;
    // Each layer is its own bracketed list, in layer order, so a registration moving between
    // layers changes the text, even by value where only counts are written.
    for (int layer = 0; layer < hook_list<Hook>::layer_count; ++layer)
        out << " " << addresses(list.layers[layer], by_value);
    out << "\n";
}

std::string dump(const game_state& g, bool by_value) {
    std::ostringstream out;

    // A game state without a phase sequence prints "-" for the phase.
    out << "turn " << g.turn << " phase "
        << (g.phases ? std::to_string(g.phases->current_index()) : std::string("-")) << "\n";
    out << "flags handle_damage_between_steps " << g.handle_damage_between_steps << " turn_scored "
        << g.turn_scored << " draw " << g.draw << " start_game_done " << g.start_game_done
        << " damage_outside_combat_pending " << g.damage_outside_combat_pending
        << " unique_conflict_pending " << g.unique_conflict_pending << "\n";
    out << "venom_clear_event " << g.venom_clear_event << "\n";
    out << "players first " << dump_name_of(g.first_player) << " second " << dump_name_of(g.second_player)
        << " action_first " << dump_name_of(g.action_first_player) << " action_second "
        << dump_name_of(g.action_second_player) << " winner " << dump_name_of(g.winner) << "\n";
    out << "current_battle " << action_text(g.current_battle, by_value) << "\n";
    out << "initiative_rolls " << pair_of(g.initiative_rolls) << " last " << pair_of(g.last_initiative_roll)
        << "\n";
    out << "victory_points " << pair_of(g.victory_points) << " bonus_conquest " << pair_of(g.bonus_conquest)
        << " bonus_spawn_points " << pair_of(g.bonus_spawn_points) << "\n";
    out << "action_phase_modes";
    for (int mode : g.action_phase_modes) out << " " << mode;
    out << "\n";
    out << "scoring_cell_masks " << pair_of(g.scoring_cell_masks) << "\n";

    out << "zones\n";
    // Zones in all_zones order, each followed by the pieces it holds in their own order.
    for (const zone* z : g.all_zones) out << "  " << z->name << " " << names(z->pieces) << "\n";

    out << "pieces\n";
    // Pieces in all_pieces order with controller, zone and owner by name, so a change of hands or
    // place shows in either mode.
    for (const piece* p : g.all_pieces) {
        out << "  " << dump_name_of(p) << " controller " << dump_name_of(p->controller) << " zone "
            << dump_name_of(p->zone) << " creature " << p->is_creature << " incarnation " << p->incarnation
            << " owner " << dump_name_of(p->owner) << "\n";
    }
    for (const player* p : {g.silver_player, g.gold_player}) {
        // A side without a player is left out, not printed as "-".
        if (p) out << "player " << p->name << " pieces " << names(p->pieces) << "\n";
    }
    for (int side = 0; side < 2; ++side) {
        const spawn_pool* pool = g.spawn_pools[side];
        // A missing spawn pool is skipped the same way.
        if (!pool) continue;
        out << "spawn_pool " << pool->name << " " << pool->points << " [";
        // Only each encumbrance's amount is written, e.g. "[2 1]".
        for (size_t i = 0; i < pool->encumbered.size(); ++i)
            out << (i ? " " : "") << pool->encumbered[i]->amount;
        out << "]\n";
    }

    out << "damage";
    // Each entry prints as piece=amount, in the container's order.
    for (const auto& entry : g.damage) out << " " << dump_name_of(entry.first) << "=" << entry.second;
    out << "\n";
    out << "marked_for_disruption " << names(g.marked_for_disruption) << "\n";
    out << "marked_for_destruction " << names(g.marked_for_destruction[0]) << " "
        << names(g.marked_for_destruction[1]) << "\n";
    out << "destroyed_this_turn " << names(g.destroyed_this_turn[0]) << " "
        << names(g.destroyed_this_turn[1]) << "\n";
    out << "shifted_pieces " << names(g.shifted_pieces) << "\n";
    out << "struck_zones " << names(g.struck_zones) << "\n";
    out << "spawn_zones " << names(g.spawn_zones[0]) << " " << names(g.spawn_zones[1]) << "\n";
    out << "used_spawn_abilities " << addresses(g.used_spawn_abilities, by_value) << "\n";
    out << "used_abilities " << addresses(g.used_abilities, by_value) << "\n";

    out << "resolution_stack\n";
    for (const action_group_list* entry : g.resolution_stack) {
        out << "  [";
        // One line per stack entry, its groups in order, each group in braces.
        for (size_t i = 0; i < entry->size(); ++i) out << (i ? " " : "") << group_text((*entry)[i], by_value);
        out << "]\n";
    }
    out << "triggered_queue [";
    for (size_t i = 0; i < g.triggered_queue.size(); ++i)
        out << (i ? " " : "") << group_text(g.triggered_queue[i], by_value);
    out << "]\n";

    out << "ability_values";
    // Each value prints as key=value, in the container's order.
    for (const auto& entry : g.ability_values) out << " " << entry.first << "=" << entry.second;
    out << "\n";
    out << "custom_counters";
    for (const auto& group : g.custom_counters) {
        out << " " << group.first << "{";
        if (by_value) {
            // Keyed by address: a key that is a piece is written by the
            // piece's number, and the entries in the order of their texts.
            std::vector<std::string> entries;
            for (const auto& entry : group.second) {
                std::string key = std::to_string(entry.first);
                for (const piece* p : g.all_pieces) {
                    // Each key is checked against every piece; a key that matches none keeps its
                    // number as text.
                    if (reinterpret_cast<counter_key>(p) == entry.first) key = "piece" + std::to_string(p->index);
                }
                entries.push_back(key + "=" + std::to_string(entry.second));
            }
            // Sorting the texts takes away the dependence on address order, e.g. "piece2=1" before
            // "piece5=0".
            std::sort(entries.begin(), entries.end());
            for (const std::string& entry : entries) out << " " << entry;
        } else {
            // By address the keys print as they are, in the container's order.
            for (const auto& entry : group.second) out << " " << entry.first << "=" << entry.second;
        }
        out << " }";
    }
    out << "\n";

    // The game state's own expiry listener is written by name, so that two
    // fresh game states agree.
    // An event's list is made at its first registration and stays when the
    // registration is undone; an empty list is written like a missing one.
    out << "listeners";
    for (const auto& entry : g.listeners) {
        // Each map entry points at its list, which is read through that pointer.
        const std::vector<event_listener*>& list = *entry.second;
        if (list.empty()) continue;
        out << " " << entry.first << ":[";
        for (size_t i = 0; i < list.size(); ++i) {
            out << (i ? " " : "");
            if (list[i] == &g.expiry_listener) {
                out << "expiry";
            } else if (by_value) {
                // Other listeners are anonymous by value, so only their count and position
                // compare.
                out << "listener";
            } else {
                out << static_cast<const void*>(list[i]);
            }
        }
        out << "]";
    }
    out << "\n";
    out << "expiring_effects";
    // Each event's effects print as key:list, by address or by count.
    for (const auto& entry : g.expiring_effects) out << " " << entry.first << ":" << addresses(*entry.second, by_value);
    out << "\n";

    // The registrations held by the objects the game state hands out (filed
    // under a depth, free in a pool, or filed for expiry): every object that
    // holds any, with its count. Releasing temporaries moves objects between
    // those places without changing a hold, so the lines are sorted.
    std::set<const action*> handed_out;
    // The set merges the three places, so an object found in more than one is written once.
    for (const std::vector<action*>* depth : g.depth_objects) handed_out.insert(depth->begin(), depth->end());
    for (const std::vector<action*>& pool : g.free_objects) handed_out.insert(pool.begin(), pool.end());
    for (const auto& entry : g.expiring_effects) handed_out.insert(entry.second->begin(), entry.second->end());
    std::vector<std::string> held;
    for (const action* a : handed_out) {
        // Objects that hold nothing are left out, so only live registrations appear.
        if (a->holds != 0) held.push_back(action_text(a, by_value) + "=" + std::to_string(a->holds));
    }
    // Sorted texts keep the line the same whichever place each object sits in.
    std::sort(held.begin(), held.end());
    out << "holds";
    for (const std::string& line : held) out << " " << line;
    out << "\n";

    out << "hooks\n";
// #member makes each label the member's own name, so a label cannot drift from the field it reads.
#define OSKELMOOR_DUMP_HOOK(member) dump_hook_list(out, #member, g.member, by_value);
    OSKELMOOR_DUMP_HOOK(warband_mini_limit_modifiers)
    OSKELMOOR_DUMP_HOOK(warband_total_limit_modifiers)
    OSKELMOOR_DUMP_HOOK(power_modifiers)
    OSKELMOOR_DUMP_HOOK(defense_modifiers)
    OSKELMOOR_DUMP_HOOK(life_modifiers)
    OSKELMOOR_DUMP_HOOK(aspect_modifiers)
    OSKELMOOR_DUMP_HOOK(lineage_modifiers)
    OSKELMOOR_DUMP_HOOK(initiative_value_modifiers)
    OSKELMOOR_DUMP_HOOK(initiative_roll_modifiers)
    OSKELMOOR_DUMP_HOOK(piece_match_checks)
    OSKELMOOR_DUMP_HOOK(spawn_cost_modifiers)
    OSKELMOOR_DUMP_HOOK(can_spawn_checks)
    OSKELMOOR_DUMP_HOOK(gets_spawn_phase_checks)
    OSKELMOOR_DUMP_HOOK(spawn_for_destroyed_modifiers)
    OSKELMOOR_DUMP_HOOK(spawn_zones_modifiers)
    OSKELMOOR_DUMP_HOOK(spawn_cells_modifiers)
    OSKELMOOR_DUMP_HOOK(can_strike_in_cell_checks)
    OSKELMOOR_DUMP_HOOK(num_attack_dice_modifiers)
    OSKELMOOR_DUMP_HOOK(attack_dice_modifiers)
    OSKELMOOR_DUMP_HOOK(can_goto_next_phase_checks)
    OSKELMOOR_DUMP_HOOK(legal_attackers_checks)
    OSKELMOOR_DUMP_HOOK(can_assign_damage_checks)
    OSKELMOOR_DUMP_HOOK(dice_damage_modifiers)
    OSKELMOOR_DUMP_HOOK(can_deathblow_checks)
    OSKELMOOR_DUMP_HOOK(damage_targets_modifiers)
    OSKELMOOR_DUMP_HOOK(assigned_damage_modifiers)
    OSKELMOOR_DUMP_HOOK(combat_damage_bonus_modifiers)
    OSKELMOOR_DUMP_HOOK(can_be_disrupted_checks)
    OSKELMOOR_DUMP_HOOK(piece_disrupted_hooks)
    OSKELMOOR_DUMP_HOOK(can_be_destroyed_checks)
    OSKELMOOR_DUMP_HOOK(destruction_replacements)
    OSKELMOOR_DUMP_HOOK(disrupt_chooser_modifiers)
    OSKELMOOR_DUMP_HOOK(disrupt_cells_modifiers)
    OSKELMOOR_DUMP_HOOK(can_use_ability_checks)
    OSKELMOOR_DUMP_HOOK(activated_abilities_modifiers)
    OSKELMOOR_DUMP_HOOK(triggered_abilities_modifiers)
    OSKELMOOR_DUMP_HOOK(static_abilities_modifiers)
    OSKELMOOR_DUMP_HOOK(can_be_targeted_checks)
    OSKELMOOR_DUMP_HOOK(blade_assignees_modifiers)
    OSKELMOOR_DUMP_HOOK(shield_assignees_modifiers)
    OSKELMOOR_DUMP_HOOK(activation_cost_modifiers)
    OSKELMOOR_DUMP_HOOK(can_shift_checks)
    OSKELMOOR_DUMP_HOOK(can_move_checks)
    OSKELMOOR_DUMP_HOOK(can_shift_to_cell_checks)
    OSKELMOOR_DUMP_HOOK(can_enter_zone_checks)
    OSKELMOOR_DUMP_HOOK(can_enter_zone_group_checks)
    OSKELMOOR_DUMP_HOOK(can_claim_checks)
    OSKELMOOR_DUMP_HOOK(conquest_for_destroyed_modifiers)
    OSKELMOOR_DUMP_HOOK(scores_conquest_for_claiming_checks)
    OSKELMOOR_DUMP_HOOK(claim_conquest_bonus_modifiers)
    OSKELMOOR_DUMP_HOOK(cell_conquest_modifiers)
    OSKELMOOR_DUMP_HOOK(bonus_conquest_modifiers)
    OSKELMOOR_DUMP_HOOK(victory_point_award_modifiers)
    OSKELMOOR_DUMP_HOOK(won_turn_victory_point_modifiers)
#undef OSKELMOOR_DUMP_HOOK
    return out.str();
}

}  // namespace

// Addresses and container order kept: meant for comparing one game state with itself.
std::string dump_state(const game_state& game) { return dump(game, false); }

// The by-value form, which two separately made game states can share.
std::string dump_state_by_value(const game_state& game) { return dump(game, true); }
