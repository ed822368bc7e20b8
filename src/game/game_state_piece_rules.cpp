// What a piece can do and what it costs at this moment: its activated
// abilities by kind, its aspects and lineages, and its total spawn cost, all
// as the rule hooks leave them. Nothing here changes the game.

#include <algorithm>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/list_hooks_idle.h"
#include "foundation/enumerations.h"
#include "foundation/saturating.h"
#include "game/game_state.h"
#include "game/lent_int_list.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"

namespace {

// The piece's current abilities of the two activation types (the same type
// twice for one), in their order, into out.
void abilities_of_types(game_state* game, piece* p, int type_a, int type_b, std::vector<activated_ability*>& out) {
    out.clear();
    // With no hook on the rule the list is the piece's printed one: pick
    // from it directly rather than copy it whole and sift.
    if (list_hooks_idle(game->activated_abilities_modifiers)) {
        for (activated_ability* a : p->activated_abilities) {
            if (a->activation_type == type_a || a->activation_type == type_b) out.push_back(a);
        }
        return;
    }
    run_activated_abilities_modifiers(game->activated_abilities_modifiers, game, p, out);
    out.erase(std::remove_if(out.begin(), out.end(),
                             [type_a, type_b](const activated_ability* a) {
                                 return a->activation_type != type_a && a->activation_type != type_b;
                             }),
              out.end());
}

// The none value matches only an empty list; any other value, a list that
// holds it.
bool list_has(const std::vector<int>& values, int value, int none) {
    if (value == none && values.empty()) return true;
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

void game_state::get_spawn_abilities(piece* p, std::vector<activated_ability*>& out) {
    abilities_of_types(this, p, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                       ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE, out);
}

void game_state::get_shield_abilities(piece* p, std::vector<activated_ability*>& out) {
    abilities_of_types(this, p, ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD, ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD,
                       out);
}

void game_state::get_blade_abilities(piece* p, std::vector<activated_ability*>& out) {
    abilities_of_types(this, p, ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT,
                       ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT, out);
}

bool game_state::piece_has_aspect(piece* p, int aspect) {
    lent_int_list aspects;
    run_aspect_modifiers(aspect_modifiers, this, p, aspects.get());
    return list_has(aspects.get(), aspect, ASPECT_NONE);
}

bool game_state::piece_has_lineage(piece* p, int lineage) {
    lent_int_list lineages;
    run_lineage_modifiers(lineage_modifiers, this, p, lineages.get());
    return list_has(lineages.get(), lineage, LINEAGE_NONE);
}

int game_state::get_total_spawn_cost(piece* p) {
    player* controller = p->controller;
    const int base = run_spawn_cost_modifiers(spawn_cost_modifiers, this, p, controller->portal);

    // The aspects the controller shows in the graveyards and on the board
    // (zone ids above the reserves and out of play), each piece counting
    // once for each of its aspects; the costed piece counts too.
    int shown[ASPECT_PASSION + 1] = {0, 0, 0, 0, 0};
    lent_int_list aspects;
    for (piece* q : controller->pieces) {
        if (q->zone == nullptr || q->zone->id <= ZONE_GOLD_OUT_OF_PLAY) continue;
        aspects.get().clear();
        run_aspect_modifiers(aspect_modifiers, this, q, aspects.get());
        for (int a : aspects.get()) {
            if (a >= ASPECT_NONE && a <= ASPECT_PASSION) ++shown[a];
        }
    }

    // What the shown aspects leave of each printed aspect cost; a surplus
    // of one aspect pays for no other.
    const int unmet = std::max(p->aspect_cost_valor - shown[ASPECT_VALOR], 0) +
                      std::max(p->aspect_cost_passion - shown[ASPECT_PASSION], 0) +
                      std::max(p->aspect_cost_fear - shown[ASPECT_FEAR], 0) +
                      std::max(p->aspect_cost_madness - shown[ASPECT_MADNESS], 0);
    // The cost rules may have pushed the base to the int limits.
    return add_clamped(base, unmet);
}
