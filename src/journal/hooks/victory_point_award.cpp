/*
 * Applies one victory-point award. The hooks of one layer may change the amount through its
 * address. The side's total is then widened, held within 0 to INT_MAX and written through the
 * journal, listeners are notified, and outside a search a message line is raised.
 */
#include "journal/hooks/victory_point_award.h"

#include <climits>
#include <string>

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_layer_walk.h"
#include "players/player.h"

void award_victory_points(hook_list<int_player_ability_hook>& list, game_state* game, int amount, player* p,
                          ability* source) {
    // Only the restricting layer is asked; the hooks' answers are ignored.
    call_every_hook(list.layers[HOOK_LAYER_RESTRICT], &amount, game, p, source);

    // Silver players keep their total in slot 0; the other side uses slot 1.
    int& total = game->victory_points[p->is_silver ? 0 : 1];
    // Widened, so that no award can overflow the sum.
    long long new_total = static_cast<long long>(total) + amount;
    if (new_total < 0) new_total = 0;
    if (new_total > INT_MAX) new_total = INT_MAX;
    game->journal_set_int(&total, static_cast<int>(new_total));

    event_entity::notify_event(EVENT_ID_VICTORY_POINT_AWARDED, game, p);

    if (game->anyone_searching()) return;
    std::string text = source != nullptr ? source->desc + ": " : std::string();
    if (amount > 0) {
        text += "Awarding " + std::to_string(amount) + " victory point(s) to player " + p->name;
    } else {
        // The amount is negated as long long so that an amount of INT_MIN cannot overflow.
        text += "Player " + p->name + " lost " + std::to_string(-static_cast<long long>(amount)) +
                " victory point(s).";
    }
    event_entity::raise_event(EVENT_ID_INFO, game, text, nullptr);
}
