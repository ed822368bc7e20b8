/*
 * Reads a piece file and seats the piece in a test game by hand: the test game takes ownership,
 * the piece goes into the named zone for the side, every ability is given the side and bound, and
 * static abilities are enabled when the zone's id is 6 or more. A read failure is reported as a
 * test failure and answers null.
 */
#include "support/seated_piece.h"

#include <gtest/gtest.h>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "game/piece.h"
#include "game/zone.h"
#include "support/piece_file_read.h"
#include "support/test_game.h"

piece* seat_piece_file(test_game& t, const std::string& path, player* side, const std::string& zone_name,
                       std::string* printed) {
    piece_file_read read = read_piece_file_capturing(path);
    if (printed != nullptr) *printed = read.printed;
    if (!read.p) {
        ADD_FAILURE() << "cannot read " << path << ": " << read.printed;
        return nullptr;
    }
    t.pieces.push_back(std::move(read.p));
    piece* p = t.pieces.back().get();
    // The index is the piece's place in the test game's own list of pieces, not its place in
    // all_pieces.
    p->index = static_cast<int>(t.pieces.size()) - 1;
    p->owner = side;
    p->controller = side;
    p->zone = t.game.get_zone_by_name(zone_name);
    p->zone->pieces.push_back(p);
    side->pieces.push_back(p);
    t.game.all_pieces.push_back(p);
    // All three ability lists get the side before any ability is bound.
    for (ability* a : p->static_abilities) a->player = side;
    for (ability* a : p->activated_abilities) a->player = side;
    for (ability* a : p->triggered_abilities) a->player = side;
    // Binding receives the game's full piece list, this piece now included.
    for (ability* a : p->static_abilities) a->bind(&t.game, t.game.all_pieces);
    for (ability* a : p->activated_abilities) a->bind(&t.game, t.game.all_pieces);
    for (ability* a : p->triggered_abilities) a->bind(&t.game, t.game.all_pieces);
    if (p->zone->id >= 6) {
        for (static_ability* a : p->static_abilities) a->enable(&t.game, t.game.get_zone_by_name(side->is_silver ? "ZONE_SILVER_RESERVES" : "ZONE_GOLD_RESERVES"), p->zone, false);
    }
    return p;
}
