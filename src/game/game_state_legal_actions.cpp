// The legal actions of the moment, the resolution stack and the trigger
// queue. The actions come from one source, chosen in order of precedence:
// the unique rule, damage dealt outside combat, the top of the resolution
// stack, the trigger queue, the start of the game, the current phase.

#include <string>
#include <vector>

#include "actions/action.h"
#include "actions/action_handle_damage_outside_of_combat.h"
#include "actions/action_sacrifice_piece.h"
#include "actions/action_start_game.h"
#include "game/action_group.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/state_change.h"
#include "players/player.h"
#include "turns/phase_sequence.h"

namespace {

// Whether every group of the entry is empty (also when it holds no group):
// such an entry offers nothing and would stop the game if it stayed on top.
bool offers_nothing(const action_group_list& entry) {
    for (const action_group* group : entry) {
        if (!group->empty()) return false;
    }
    return true;
}

}  // namespace

void game_state::build_legal_actions() {
    // The list to offer, and whether this build took it (and so gives it
    // back) or reads the top entry of the stack in place.
    action_group_list* offered = nullptr;
    bool taken = false;

    // A unique-rule check that finds the conflict gone clears the flag and
    // lets the next source speak, so the game never waits on an empty offer.
    if (unique_conflict_pending) {
        action_group* sacrifices = apply_unique_rule();
        if (sacrifices->empty()) {
            journal_set_bool(&unique_conflict_pending, false);
        } else {
            offered = take_group_list();
            taken = true;
            offered->push_back(sacrifices);
        }
    }

    while (offered == nullptr) {
        if (damage_outside_combat_pending) {
            bool handle_now = handle_damage_between_steps
                                  ? triggered_queue.empty() && resolution_stack.size() == 1
                                  : resolution_stack.empty();
            if (handle_now) {
                action_handle_damage_outside_of_combat* handler =
                    take_pooled<action_handle_damage_outside_of_combat>();
                handler->init(get_acting_player());
                offered = take_group_list();
                taken = true;
                offered->push_back(make_single_action_group(handler));
                journal_set_bool(&damage_outside_combat_pending, false);
                break;
            }
        }

        if (!resolution_stack.empty()) {
            action_group_list* top = resolution_stack.back();
            if (offers_nothing(*top)) {
                // Spent without being popped: take it off and look again.
                journal_pop_stack(&resolution_stack);
                continue;
            }
            offered = top;
            break;
        }

        if (!triggered_queue.empty()) {
            // The queued groups become the top entry; the next build offers
            // them.
            push_queued_groups();
            break;
        }

        action_group* group = nullptr;
        if (!start_game_done) {
            // Everything journaled before the start (the setup) closes into a
            // frame of its own, which never becomes an undo mark.
            commit_frame(nullptr);
            action_start_game* start = take_pooled<action_start_game>();
            start->init(gold_player != nullptr && gold_player->is_human ? gold_player : silver_player);
            group = make_single_action_group(start);
        } else if (phases != nullptr) {
            group = phases->build_phase_actions(this);
        }
        offered = take_group_list();
        taken = true;
        if (group != nullptr) offered->push_back(group);
        break;
    }

    legal_actions.clear();
    if (offered == nullptr) return;
    for (const action_group* group : *offered) {
        legal_actions.insert(legal_actions.end(), group->begin(), group->end());
    }
    if (taken) release_group_list(offered);
}

action_group* game_state::apply_unique_rule() {
    // Made once, so that no text is built at every offer.
    static const std::string source_text("Multiple uniques");
    action_group* sacrifices = make_action_group(std::vector<action*>());
    player* sides[2] = {silver_player, gold_player};
    for (player* side : sides) {
        if (side == nullptr) continue;
        for (piece* p : side->pieces) {
            if (p->zone == nullptr || p->zone->id <= ZONE_GOLD_GRAVEYARD || !p->is_unique) continue;
            piece* other = find_other_unique_in_play(p);
            if (other == nullptr) continue;
            action_sacrifice_piece* sacrifice = take_pooled<action_sacrifice_piece>();
            sacrifice->init(other->controller, other, source_text);
            sacrifices->push_back(sacrifice);
        }
        // Gold's copies are looked at only when Silver has none.
        if (!sacrifices->empty()) break;
    }
    return sacrifices;
}

void game_state::split_actions_by_player(const std::vector<action*>& actions, std::vector<action*>& acting,
                                         player*& acting_player, std::vector<action*>& other,
                                         player*& other_player) {
    player* actor = get_acting_player();
    for (action* a : actions) {
        if (a->player != nullptr && a->player == actor) {
            acting.push_back(a);
        } else {
            other.push_back(a);
        }
    }
    if (actor == silver_player) {
        acting_player = silver_player;
        other_player = gold_player;
    } else {
        acting_player = gold_player;
        other_player = silver_player;
    }
}

void game_state::remove_group_containing(action* a, action_group_list& list) {
    for (action_group* group : list) {
        for (const action* member : *group) {
            if (member == a) {
                journal_action_group_list(STATE_CHANGE_OP_REMOVE, &list, group);
                return;
            }
        }
    }
}

void game_state::queue_action_group(action_group* group) {
    journal_action_group_list(STATE_CHANGE_OP_ADD, &triggered_queue, group);
}

void game_state::push_queued_groups() {
    action_group_list* entry = take_group_list();
    entry->assign(triggered_queue.begin(), triggered_queue.end());
    journal_action_group_list(STATE_CHANGE_OP_EMPTY, &triggered_queue, nullptr);
    journal_push_stack(&resolution_stack, entry);
}
