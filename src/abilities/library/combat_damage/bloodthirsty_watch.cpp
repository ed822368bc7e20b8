#include "abilities/library/combat_damage/bloodthirsty_watch.h"

#include <algorithm>

#include "game/game_state.h"
#include "journal/events/event_info_declared_attackers.h"

bool owner_declared_in_running_attack(game_state* game, const piece* owner, void* declared_attackers) {
    if (game->current_battle == nullptr || declared_attackers == nullptr) return false;
    const event_info_declared_attackers* declared = static_cast<const event_info_declared_attackers*>(declared_attackers);
    return std::find(declared->attackers.begin(), declared->attackers.end(), owner) != declared->attackers.end();
}
