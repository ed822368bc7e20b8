// Effect durations: effects filed under the event at which they end, and the
// expiry listener that ends them and empties the bookkeeping that lives for
// one turn or one combat. Everything goes through the journal, so a search
// that crosses such an event can be taken back.

#include <map>
#include <string>
#include <vector>

#include "effects/effect.h"
#include "foundation/logging.h"
#include "game/expiry_events.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_piece_destroyed.h"
#include "journal/state_change.h"
#include "players/player.h"

void game_state::add_effect_until(int event_id, effect* e) {
    std::map<int, std::vector<effect*>*>::iterator found = expiring_effects.find(event_id);
    if (!is_expiry_event_id(event_id) || found == expiring_effects.end() || found->second == nullptr) {
        // Nothing would ever end an effect filed under another id: it is not
        // filed, and the main game says so once (a search or a worker copy
        // meets the same filing again and stays silent).
        if (is_primary && !anyone_searching()) {
            log_line("Cannot file effect " + e->to_string() + " until event " + std::to_string(event_id));
        }
        return;
    }
    journal_effect_list(STATE_CHANGE_OP_ADD, found->second, e);
}

namespace {

// The slot in heard_expiry_lists of the id's list, or -1.
int heard_list_slot(int event_id) {
    switch (event_id) {
    case EVENT_ID_TURN_ENDED:
        return 0;
    case EVENT_ID_PHASE_EXIT:
        return 1;
    case EVENT_ID_COMBAT_ENDED:
        return 2;
    case EVENT_ID_NEW_TURN:
        return 3;
    default:
        return -1;
    }
}

std::vector<effect*>* filed_list(std::map<int, std::vector<effect*>*>& lists, int event_id) {
    std::map<int, std::vector<effect*>*>::iterator found = lists.find(event_id);
    return found != lists.end() ? found->second : nullptr;
}

// The effects filed under the id, or null when the id has no list.
std::vector<effect*>* expiry_list(game_state& game, int event_id) {
    const int slot = heard_list_slot(event_id);
    if (slot < 0) return filed_list(game.expiring_effects, event_id);
    std::vector<effect*>*& known = game.heard_expiry_lists[slot];
    if (known == nullptr) known = filed_list(game.expiring_effects, event_id);
    return known;
}

// Ends, in filing order, the effects of the list that agree to end now.
// Only the effects filed before the event came end: one that an expire
// files under this same event waits for its next occurrence, so an effect
// that files its successor cannot keep the walk going forever. Out of line,
// so that the many events whose list is empty pass by without saving
// registers.
[[gnu::noinline]] void end_filed_effects(game_state& self, std::vector<effect*>& filed, game_state* game,
                                         int event_id, void* data) {
    std::size_t position = 0;
    std::size_t remaining = filed.size();
    while (remaining > 0 && position < filed.size()) {
        --remaining;
        effect* e = filed[position];
        if (e->can_expire(game, event_id, data)) {
            e->expire(game, event_id);
            // The next effect moves into this position.
            self.journal_effect_list(STATE_CHANGE_OP_REMOVE, &filed, e);
        } else {
            ++position;
        }
    }
}

}  // namespace

void game_state::on_expiry_event(int event_id, game_state* game, const std::string&, void* data) {
    std::vector<effect*>* filed = expiry_list(*this, event_id);
    if (filed != nullptr && !filed->empty()) end_filed_effects(*this, *filed, game, event_id, data);

    switch (event_id) {
    case EVENT_ID_TURN_ENDED:
        journal_activated_ability_list(STATE_CHANGE_OP_EMPTY, &used_spawn_abilities, nullptr);
        break;
    case EVENT_ID_COMBAT_ENDED:
        journal_activated_ability_list(STATE_CHANGE_OP_EMPTY, &used_abilities, nullptr);
        break;
    case EVENT_ID_NEW_TURN:
        for (int side = 0; side < 2; ++side) {
            if (!destroyed_this_turn[side].empty()) {
                journal_piece_list(STATE_CHANGE_OP_EMPTY, &destroyed_this_turn[side], nullptr);
            }
        }
        break;
    case EVENT_ID_PIECE_DESTROYED: {
        event_info_piece_destroyed* info = static_cast<event_info_piece_destroyed*>(data);
        if (info == nullptr || info->destroyer == nullptr) break;
        journal_piece_list(STATE_CHANGE_OP_ADD, &destroyed_this_turn[info->destroyer->is_silver ? 0 : 1],
                           info->piece);
        break;
    }
    default:
        break;
    }
}

namespace {

// The events the expiry listener hears, in the order it registers for them.
const int heard_events[] = {EVENT_ID_TURN_ENDED, EVENT_ID_PHASE_EXIT, EVENT_ID_COMBAT_ENDED, EVENT_ID_NEW_TURN,
                            EVENT_ID_PIECE_DESTROYED};

}  // namespace

bool game_state::expiry_listener_hears(int event_id) {
    for (int heard : heard_events) {
        if (heard == event_id) return true;
    }
    return false;
}

void game_state::register_expiry_listener() {
    expiry_listener = [this](int event_id, game_state* game, const std::string& text, void* data) {
        on_expiry_event(event_id, game, text, data);
    };
    std::size_t open_before = changes.size();
    for (int event_id : heard_events) add_event_listener(event_id, &expiry_listener);
    // The registrations stay applied, but their records leave the open list:
    // undoing the game's first frame must not take the listener away.
    while (changes.size() > open_before) {
        delete changes.back();
        changes.pop_back();
    }
    // The state has changed without a record.
    ++journal_reshapes;
}
