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

// What a build offers: the top entry of the resolution stack, read in place,
// or one group the build made (the unique rule's sacrifices, the damage
// handler, the start of the game or the phase's actions). Neither when
// nothing is offered.
struct offer {
    const action_group_list* entry = nullptr;
    const action_group* group = nullptr;
};

// Finds the first source that applies and lets it speak, as the build
// describes; what the sources change is journaled.
inline offer find_offer(game_state& game) {
    offer found;

    // A unique-rule check that finds the conflict gone clears the flag and
    // lets the next source speak, so the game never waits on an empty offer.
    if (game.unique_conflict_pending) {
        action_group* sacrifices = game.apply_unique_rule();
        if (!sacrifices->empty()) {
            found.group = sacrifices;
            return found;
        }
        game.journal_set_bool(&game.unique_conflict_pending, false);
    }

    for (;;) {
        if (game.damage_outside_combat_pending) {
            bool handle_now = game.handle_damage_between_steps
                                  ? game.triggered_queue.empty() && game.resolution_stack.size() == 1
                                  : game.resolution_stack.empty();
            if (handle_now) {
                action_handle_damage_outside_of_combat* handler =
                    game.take_pooled<action_handle_damage_outside_of_combat>();
                handler->init(game.get_acting_player());
                found.group = game.make_single_action_group(handler);
                game.journal_set_bool(&game.damage_outside_combat_pending, false);
                return found;
            }
        }

        if (!game.resolution_stack.empty()) {
            const action_group_list* top = game.resolution_stack.back();
            if (offers_nothing(*top)) {
                // Spent without being popped: take it off and look again.
                game.journal_pop_stack(&game.resolution_stack);
                continue;
            }
            found.entry = top;
            return found;
        }

        if (!game.triggered_queue.empty()) {
            // The queued groups become the top entry; the next build offers
            // them.
            game.push_queued_groups();
            return found;
        }

        if (!game.start_game_done) {
            // Everything journaled before the start (the setup) closes into a
            // frame of its own, which never becomes an undo mark.
            game.commit_frame(nullptr);
            action_start_game* start = game.take_pooled<action_start_game>();
            start->init(game.gold_player != nullptr && game.gold_player->is_human ? game.gold_player
                                                                                   : game.silver_player);
            found.group = game.make_single_action_group(start);
        } else if (game.phases != nullptr) {
            found.group = game.phases->build_phase_actions(&game);
        }
        return found;
    }
}

// Appends the offer's actions of the acting player to acting_actions and
// all others to other_actions, in the order offered.
void split_group(const action_group& group, const player* acting, std::vector<action*>& acting_actions,
                 std::vector<action*>& other_actions) {
    for (action* a : group) {
        if (a->player == acting) {
            acting_actions.push_back(a);
        } else {
            other_actions.push_back(a);
        }
    }
}

}  // namespace

void game_state::build_legal_actions() {
    const offer found = find_offer(*this);
    legal_actions.clear();
    if (found.group != nullptr) {
        legal_actions.assign(found.group->begin(), found.group->end());
    } else if (found.entry != nullptr) {
        for (const action_group* group : *found.entry) {
            legal_actions.insert(legal_actions.end(), group->begin(), group->end());
        }
    }
}

void game_state::build_legal_actions(const player* acting, std::vector<action*>& acting_actions,
                                     std::vector<action*>& other_actions) {
    const offer found = find_offer(*this);
    acting_actions.clear();
    other_actions.clear();
    if (found.group != nullptr) {
        split_group(*found.group, acting, acting_actions, other_actions);
    } else if (found.entry != nullptr) {
        for (const action_group* group : *found.entry) split_group(*group, acting, acting_actions, other_actions);
    }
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
    journal_set_int(&chain_triggers, chain_triggers + 1);
}

void game_state::push_queued_groups() {
    action_group_list* entry = take_group_list();
    entry->assign(triggered_queue.begin(), triggered_queue.end());
    journal_action_group_list(STATE_CHANGE_OP_EMPTY, &triggered_queue, nullptr);
    journal_push_stack(&resolution_stack, entry);
}
