#pragma once

#include <string>
#include <vector>

#include "abilities/framework/ability.h"
#include "game/game_state.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "journal/events/event_listener.h"

// Writes down every resolution a game state reports, as it is delivered
// (the report's record is refilled for the next one): "<source's desc>:
// <reported id>:<number of targets>", with "-untargeted" added for an
// untargeted report. Registered once, as part of the starting position
// (the caller commits it with the position).
struct resolution_log {
    std::vector<std::string> lines;
    std::vector<const ability*> sources;
    // Cleared, nothing is written down (a test that counts allocations).
    bool writing = true;
    event_listener listener;

    explicit resolution_log(game_state& game) {
        listener = [this](int, game_state*, const std::string&, void* data) {
            if (!writing) return;
            const event_info_ability_resolved* info = static_cast<const event_info_ability_resolved*>(data);
            std::string line = info->source->desc + ":" + std::to_string(info->ability_type_id) + ":" +
                               std::to_string(info->targets.size());
            if (info->untargeted) line += "-untargeted";
            lines.push_back(line);
            sources.push_back(info->source);
        };
        game.add_event_listener(EVENT_ID_ABILITY_RESOLVED, &listener);
    }

    // Whether the ability reported a resolution.
    bool reported_by(const ability* a) const {
        for (const ability* source : sources) {
            if (source == a) return true;
        }
        return false;
    }
    void clear() {
        lines.clear();
        sources.clear();
    }
};
