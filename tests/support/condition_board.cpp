/*
 * Finishes the hand-set condition board and gives the tests their probes. The probes look zones up
 * by short or full name and move pieces between zones directly. They also make extra abilities
 * owned by the board, and list the piece and zone names a condition accepts.
 */
#include "support/condition_board.h"

#include <algorithm>

#include "conditions/condition.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"

condition_board::condition_board()
    : seer_ability(seer, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0) {
    silver.portal = at("C1");
    gold.portal = at("C5");
    // Silver's portal sets index 0 of its zone's portal flags, Gold's sets index 1.
    silver.portal->portal[0] = true;
    gold.portal->portal[1] = true;
    beacon->is_creature = false;
    beacon->is_location = true;
    bastion->is_creature = false;
    bastion->is_location = true;
    seer->activated_abilities.push_back(&seer_ability);
    seer_ability.player = &silver;
}

zone* condition_board::at(const std::string& name) {
    // A name not starting with ZONE_ gets the prefix, so "C3" finds ZONE_C3, while "ZONE_C3" is
    // used as it stands.
    return game.get_zone_by_name(name.compare(0, 5, "ZONE_") == 0 ? name : "ZONE_" + name);
}

void condition_board::move(piece* p, const std::string& zone_name) { move(p, at(zone_name)); }

void condition_board::move(piece* p, zone* to) {
    std::vector<piece*>& from = p->zone->pieces;
    // The piece must be listed in its current zone, since the result of find is erased without a
    // check.
    from.erase(std::find(from.begin(), from.end(), p));
    p->zone = to;
    to->pieces.push_back(p);
}

test_activated_ability* condition_board::ability_of(piece* owner) {
    // Owned by abilities_, so the pointer handed back lives as long as the board.
    abilities_.emplace_back(new test_activated_ability(owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0));
    abilities_.back()->player = owner->controller;
    return abilities_.back().get();
}

std::vector<std::string> condition_board::passing(condition& c, ability* source) {
    std::vector<std::string> names;
    for (piece* p : game.all_pieces) {
        if (c.test_piece(&game, source, p)) names.push_back(p->name);
    }
    return names;
}

std::vector<std::string> condition_board::all_names() const {
    std::vector<std::string> names;
    for (const piece* p : t.game.all_pieces) names.push_back(p->name);
    return names;
}

std::vector<std::string> condition_board::passing_zones(condition& c, ability* source, piece* reference,
                                                        piece* subject, player* pl) {
    std::vector<std::string> names;
    // Every zone id from 0 to ZONE_COUNT - 1 is tested, so the names come in id order.
    for (int id = 0; id < ZONE_COUNT; ++id) {
        zone* z = game.zones_by_id[id];
        if (c.test_zone(&game, source, reference, subject, pl, z)) names.push_back(z->name);
    }
    return names;
}
