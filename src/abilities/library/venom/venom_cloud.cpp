/*
 * Venom Cloud assigns amount venom points to each creature in the owner's cell, one assignment per
 * resolve step. reset fixes the cell and empties the assigned list. resolve offers an assignment
 * for every creature not yet assigned and returns true, and on_sub_action_done adds the target of
 * the carried-out assignment to assigned. Once no creature is left, resolve reports all assigned
 * pieces.
 */
#include "abilities/library/venom/venom_cloud.h"

#include <algorithm>
#include <string>

#include "abilities/library/venom/venom_offers.h"
#include "effects/effect_assign_venom.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/state_change.h"

namespace {

// Room for a full cell of both sides.
const std::size_t venom_cloud_assigned_room = 32;

}  // namespace

venom_cloud::venom_cloud(piece* owner_, int amount_, int activation_type_, int activation_cost_)
    : activated_ability(class_type_id, owner_, activation_type_, activation_cost_),
      amount(amount_),
      venom_zone(nullptr) {
    desc = "Venom Cloud " + std::to_string(amount);
    desc_long = "Assign " + std::to_string(amount) +
                " venom points to each local creature. A creature whose venom reaches its spawn cost is "
                "destroyed; venom is removed at the end of each phase.";
    assigned.reserve(venom_cloud_assigned_room);
}

venom_cloud::~venom_cloud() {}

void venom_cloud::bind(game_state* game, const std::vector<piece*>&) { venom_mechanic::bind(game); }

void venom_cloud::reset(game_state* game) {
    if (!assigned.empty()) game->journal_piece_list(STATE_CHANGE_OP_EMPTY, &assigned, nullptr);
    // The cell is fixed at activation; later moves of the owner do not change it.
    game->journal_set_zone(&venom_zone, owner->zone);
}

bool venom_cloud::resolve(game_state* game) {
    bool offered = false;
    if (venom_zone != nullptr) {
        for (piece* p : venom_zone->pieces) {
            if (!p->is_creature) continue;
            // Creatures already assigned are skipped, so each creature gets venom at most once per
            // use. Example: three creatures give three offers, then two, then one, then the
            // report.
            if (std::find(assigned.begin(), assigned.end(), p) != assigned.end()) continue;
            offer_venom_assignment(game, this, p, amount, "Venom");
            offered = true;
        }
    }
    // Returning true asks for another step after the chosen assignment.
    if (offered) return true;
    raise_resolved(game, assigned);
    return false;
}

void venom_cloud::on_sub_action_done(game_state* game, action* child, bool) {
    if (child->type_id != effect_assign_venom::class_type_id) return;
    game->journal_piece_list(STATE_CHANGE_OP_ADD, &assigned, static_cast<effect_assign_venom*>(child)->target);
}
