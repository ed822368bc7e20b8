/*
 * Builds the venom fixture: the constructor gives the added pieces their spawn costs, records
 * info, counter-assignment and ability-resolved events as text lines in heard, and then starts the
 * game on C3. The accessors fetch Viper's abilities by position, and points reads venom through
 * venom_mechanic.
 */
#include "venom_board.h"

#include "abilities/library/venom/venom.h"
#include "abilities/library/venom/venom_cloud.h"
#include "abilities/library/venom/venom_multiple.h"
#include "abilities/library/venom_mechanic.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"

venom_board::venom_board(bool bind) : ability_piece_board("venom/viper.qpd") {
    squire->spawn_cost = 2;
    brute->spawn_cost = 3;
    tower->spawn_cost = 1;
    sentry->spawn_cost = 2;
    lurker->spawn_cost = 1;
    // A line is the event id, then the text if any; a resolution report adds the ability type id
    // and its targets' names joined by commas, as in "1004 12101 Squire,Brute,Viper".
    hearing = [this](int id, game_state*, const std::string& text, void* data) {
        std::string line = std::to_string(id);
        if (!text.empty()) line += " " + text;
        if (id == EVENT_ID_ABILITY_RESOLVED) {
            const event_info_ability_resolved* info = static_cast<const event_info_ability_resolved*>(data);
            line += " " + std::to_string(info->ability_type_id);
            for (std::size_t i = 0; i < info->targets.size(); ++i)
                line += (i == 0 ? " " : ",") + info->targets[i]->display_name;
        }
        heard.push_back(line);
    };
    // One listener object serves all three ids, so heard keeps their order.
    for (int id : {EVENT_ID_INFO, EVENT_ID_COUNTER_ASSIGNED, EVENT_ID_ABILITY_RESOLVED})
        g.add_event_listener(id, &hearing);
    start("ZONE_C3", {tower}, bind, {});
}

// Positions 0, 1 and 2 are Sting, Venom Cloud 2 and Spray, in the order the piece file loads them.
venom* venom_board::sting() { return ability_at<venom>(0); }
venom_cloud* venom_board::cloud() { return ability_at<venom_cloud>(1); }
venom_multiple* venom_board::spray() { return ability_at<venom_multiple>(2); }
int venom_board::points(piece* p) { return venom_mechanic::get_venom_points(&g, p); }
