/*
 * Lowers its own piece's spawn cost through a spawn-cost modifier hook when enough scoring cells
 * hold other friendly creatures. bind binds the hook and applies it. persistent is true and enable
 * and disable are empty, so the modifier holds whatever zone the piece is in.
 */
#include "abilities/library/spawning/synergy_conquest.h"

#include "effects/effect_number_text.h"
#include "foundation/saturating.h"
#include "game/piece.h"
#include "game/zone.h"

synergy_conquest::synergy_conquest(piece* owner_, int spawn_, int conquest_)
    : static_hook_ability<int_piece_zone_hook>(class_type_id, owner_, &game_state::spawn_cost_modifiers,
                                               HOOK_LAYER_MODIFY, condition_list(), "", ""),
      spawn(spawn_),
      conquest(conquest_) {
    persistent = true;
    desc = "Conquest Synergy ";
    append_loaded_number(desc, conquest);
    desc += "/";
    append_loaded_number(desc, spawn);
    desc_long = "If you control creatures in at least ";
    append_loaded_number(desc_long, conquest);
    desc_long += " scoring cells, this creature costs less to spawn (";
    append_loaded_number(desc_long, spawn);
    desc_long += " less).";
}

void synergy_conquest::bind(game_state* game, const std::vector<piece*>&) {
    hook_callback = [this](int* cost, game_state* g, piece* spawning, zone* target) {
        return hook(cost, g, spawning, target);
    };
    apply(game);
}

void synergy_conquest::enable(game_state*, ::zone*, ::zone*, bool) {}

void synergy_conquest::disable(game_state*, ::zone*) {}

// The target zone is ignored, and spawns of other pieces are left alone.
bool synergy_conquest::hook(int* cost, game_state* game, piece* spawning, zone*) {
    if (!is_active(game) || !can_use(game) || spawning != owner) return false;
    const ::player* side = owner->controller;
    int count = 0;
    // The inner loop breaks at the first friendly creature, so each cell counts once. Example with
    // X=2, Y=1 and a cost of 5: when the second scoring cell with one is found, the cost drops to
    // 4 and the scan ends early.
    for (zone* cell : game->cells) {
        if (game->is_scoring_cell(cell, side)) {
            for (piece* standing : cell->pieces) {
                if (game->is_other_friendly_creature(side, owner, standing)) {
                    ++count;
                    break;
                }
            }
        }
        // The check sits inside the loop, so with conquest at zero or less it fires after the
        // first cell. With no cells at all, the cost is never changed.
        if (count >= conquest) {
            *cost = subtract_clamped(*cost, spawn);
            return true;
        }
    }
    return false;
}
