/*
 * Builds each board by giving the two sides their spawn pools, feeding the d6 from the typed
 * faces, listening for d6 rolls and ability resolutions, and starting the piece at the cell. Arm,
 * raise and relocate each commit a frame after acting.
 */
#include "triggered_board.h"

#include "abilities/framework/triggered_ability.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"

namespace {

// The event of a d6 rolled for an ability.
const int push_pull_d6_rolled_event = 407;

}  // namespace

triggered_board::triggered_board(const std::string& file, const std::string& cell) : ability_piece_board(file) {
    t.silver.spawn_pool = g.spawn_pools[0];
    t.gold.spawn_pool = g.spawn_pools[1];
    type_dice([this]() {
        if (faces.empty()) return std::string("6");
        std::string face = faces.front();
        faces.erase(faces.begin());
        return face;
    });
    hearing = [this](int id, game_state*, const std::string& text, void* data) {
        heard.push_back(ability_report_line(id, text, data));
    };
    // The listener is a member, so it stays valid for as long as the game that holds its address.
    for (int id : {push_pull_d6_rolled_event, int(EVENT_ID_ABILITY_RESOLVED)}) g.add_event_listener(id, &hearing);
    start(cell, {}, false, {});
}

triggered_ability* triggered_board::arm(std::size_t position) {
    triggered_ability* a = owner->triggered_abilities.at(position);
    // The player is set before binding, so the bound ability acts for the controller.
    a->player = owner->controller;
    a->bind(&g, g.all_pieces);
    g.commit_frame(nullptr);
    return a;
}

int triggered_board::raise(int event_id) {
    // This is read before notifying, so a counter at 4 answers 5, the frame the raising opens.
    const int frame = g.frame_counter + 1;
    event_entity::notify_event(event_id, &g, nullptr);
    g.commit_frame(nullptr);
    return frame;
}

std::vector<std::string> triggered_board::lines() const {
    return heard;
}

void triggered_board::relocate(piece* p, const std::string& zone_name) {
    g.move_piece(p, p->zone, g.get_zone_by_name(zone_name), false, "");
    g.commit_frame(nullptr);
}
