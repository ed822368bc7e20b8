#pragma once

// The small test board of the piece-action tests with the abilities of the
// move fixture file loaded for its Seer (Silver, in C3), and the lines of
// every piece move and pass recorded.

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "support/event_recorder.h"
#include "support/file_abilities.h"
#include "support/piece_action_board.h"

inline std::string move_fixture(const std::string& file) {
    return std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/moves/" + file;
}

struct move_board : piece_action_board {
    file_abilities loaded = load_file_abilities(move_fixture("mover.qpd"), b.seer);
    event_recorder moves{g, {EVENT_ID_PIECE_MOVED, EVENT_ID_PASS_ON_MAY}};

    move_board() {
        // The triggered ones are the Seer's own and listen from the start.
        for (triggered_ability* a : loaded.triggered) {
            b.seer->triggered_abilities.push_back(a);
            a->player = &b.silver;
            a->bind(&g, g.all_pieces);
        }
        g.commit_frame(nullptr);
    }

    activated_ability* activated(const std::string& desc) const {
        for (activated_ability* a : loaded.activated) {
            if (a->desc == desc) return a;
        }
        ADD_FAILURE() << "no activated ability " << desc;
        return nullptr;
    }
    triggered_ability* triggered(const std::string& desc) const {
        for (triggered_ability* a : loaded.triggered) {
            if (a->desc == desc) return a;
        }
        ADD_FAILURE() << "no triggered ability " << desc;
        return nullptr;
    }
    // The names of the pieces in the zone, in order.
    std::vector<std::string> in(const std::string& zone_name) {
        std::vector<std::string> names;
        for (const piece* p : b.at(zone_name)->pieces) names.push_back(p->name);
        return names;
    }
};

// "<id> <targets>" as the board notes a report.
inline std::string report(int id, const std::string& targets) { return std::to_string(id) + " " + targets; }
