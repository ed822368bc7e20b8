/*
 * Builds the Changeling fixture board, records each ability-resolved event as a report line in
 * heard, and then starts play; where names a piece's zone.
 */
#include "changeling_board.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"

changeling_board::changeling_board() : ability_piece_board("exchanges/changeling.qpd") {
    hearing = [this](int id, game_state*, const std::string& text, void* data) {
        heard.push_back(ability_report_line(id, text, data));
    };
    // The listener is added before start, so any resolution during start is recorded too.
    g.add_event_listener(EVENT_ID_ABILITY_RESOLVED, &hearing);
    start("ZONE_C3", {tower}, true, {});
}

std::vector<std::string> changeling_board::reports() const {
    return heard;
}

std::string changeling_board::where(const piece* p) const { return p->zone->name; }
