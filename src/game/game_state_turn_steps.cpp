// Single rule steps of a turn carried out on the game state.

#include <cstdint>
#include <string>

#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_damage_assigned.h"

bool game_state::assign_damage(player* assigner, piece* p, int amount, int damage_source_flags, void* source) {
    const int total = get_damage(p) + amount;
    journal_set_map_ptr_int(&damage, p, total, damage.find(p) == damage.end());
    if (current_battle == nullptr) journal_set_bool(&damage_outside_combat_pending, true);

    event_info_damage_assigned info(assigner, amount, damage_source_flags, p, source);
    event_entity::notify_event(EVENT_ID_DAMAGE_ASSIGNED, this, &info);
    if (!anyone_searching()) {
        event_entity::raise_event(EVENT_ID_INFO, this,
                                  "Assigned " + std::to_string(amount) + " damage to " + p->display_name +
                                      " [total " + std::to_string(get_damage(p)) + "]",
                                  reinterpret_cast<void*>(static_cast<std::intptr_t>(EVENT_ID_DAMAGE_ASSIGNED)));
    }
    return true;
}
