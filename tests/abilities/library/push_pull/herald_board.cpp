/*
 * Sets up the Dread Herald board: spawn costs for each piece, dice that read from a queue of typed
 * faces, a listener that records every ability report, and the owner started in C3.
 */
#include "herald_board.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"

herald_board::herald_board() : ability_piece_board("push_pull/dread_herald.qpd") {
    squire->spawn_cost = 1;
    cheap->spawn_cost = 3;
    dear->spawn_cost = 4;
    corner->spawn_cost = 1;
    diag->spawn_cost = 2;
    // Each roll takes and removes the front face; once the queue is empty every roll shows "6".
    type_dice([this]() {
        if (faces.empty()) return std::string("6");
        std::string face = faces.front();
        faces.erase(faces.begin());
        return face;
    });
    hearing = [this](int id, game_state*, const std::string& text, void* data) {
        heard.push_back(ability_report_line(id, text, data));
    };
    g.add_event_listener(EVENT_ID_ABILITY_RESOLVED, &hearing);
    start("ZONE_C3", {}, true, {});
}

std::vector<std::string> herald_board::reports() const {
    return heard;
}

void herald_board::relocate(piece* p, const std::string& zone_name) {
    g.move_piece(p, p->zone, g.get_zone_by_name(zone_name), false, "");
    // Committing makes the move part of the starting position that later undos return to.
    g.commit_frame(nullptr);
}
