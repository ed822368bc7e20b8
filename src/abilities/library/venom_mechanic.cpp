#include "abilities/library/venom_mechanic.h"

#include "game/game_state.h"

venom_mechanic::venom_mechanic() {}

int venom_mechanic::get_venom_points(game_state* game, piece* p) {
    const auto group = game->custom_counters.find(venom_counter_group);
    if (group == game->custom_counters.end())
        return 0;
    const auto entry = group->second.find(reinterpret_cast<counter_key>(p));
    return entry == group->second.end() ? 0 : entry->second;
}
