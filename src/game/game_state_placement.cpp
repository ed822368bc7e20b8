/*
 * Places pieces in zones. setup_player_side binds each warband piece to its player and start zone,
 * or else the reserves, and turns on the rules of pieces that start on the board.
 * add_piece_to_zone files a piece without events, while shift_piece records and reports a shift
 * before moving the piece through move_piece with its zone events.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "journal/state_change.h"
#include "players/player.h"

void game_state::setup_player_side(player* p, std::vector<piece*>& warband, bool is_silver)
{
    p->is_silver = is_silver;
    zone* reserves = zones_by_id[is_silver ? ZONE_SILVER_RESERVES : ZONE_GOLD_RESERVES];
    p->opponent = is_silver ? gold_player : silver_player;
    const std::vector<int>& start_zones = is_silver ? silver_start_zones : gold_start_zones;

    for (std::size_t i = 0; i < warband.size(); ++i) {
        piece* pc = warband[i];
        pc->owner = p;
        pc->controller = p;
        // Start zones pair with warband pieces by index; with 3 start zones and 5 pieces, pieces 3
        // and 4 go to the reserves, as does any piece whose id is not in the map.
        int start = i < start_zones.size() ? start_zones[i] : -1;
        std::map<int, zone*>::const_iterator found = zones_by_id.find(start);
        zone* z = (start == -1 || found == zones_by_id.end()) ? reserves : found->second;
        pc->zone = z;
        // Written directly, without the journal or any event.
        z->pieces.push_back(pc);
        // A piece that starts on the board has its rules in force from the
        // start, as if it had come into play from its reserves, but without
        // the events of a move.
        if (z->id > ZONE_GOLD_GRAVEYARD) {
            // The player's own reserves stand as the source zone when set, else the reserves
            // looked up by side.
            for (static_ability* ability : pc->static_abilities)
                ability->enable(this, p->reserves != nullptr ? p->reserves : reserves, z, false);
        }
    }
    // Sorting by name comes after placement, so start zones follow the order the warband was given
    // in.
    if (!warband.empty())
        std::sort(warband.begin(), warband.end(), piece_name_less);
}

void game_state::add_piece_to_zone(zone* z, piece* p)
{
    journal_piece_list(STATE_CHANGE_OP_ADD, &z->pieces, p);
    journal_piece_zone(p, z);
}

void game_state::shift_piece(piece* p, zone* from, zone* to)
{
    // Recorded before the move, so listeners to the move's events already find the piece among the
    // shifted ones.
    journal_piece_list(STATE_CHANGE_OP_ADD, &shifted_pieces, p);
    if (!anyone_searching()) {
        std::string text = "Shifting " + p->display_name + " from " + from->name + " to " + to->name;
        event_entity::raise_event(EVENT_ID_PIECE_SHIFTED, this, text, p);
    } else {
        event_entity::notify_event(EVENT_ID_PIECE_SHIFTED, this, p);
    }
    move_piece(p, from, to, false, nullptr);
}
