#include "abilities/library/expiry_event_check.h"

#include <cstdint>
#include <map>

#include "foundation/name_tables.h"
#include "game/expiry_events.h"

namespace {

// The piece-file name of an event id, or its number when no name has it.
std::string expiry_check_event_name(int event_id) {
    for (const std::pair<const std::string, std::int32_t>& entry : event_id_map) {
        if (entry.second == event_id) return entry.first;
    }
    return std::to_string(event_id);
}

}  // namespace

bool accept_expiry_event(int expire_id, std::string& refusal) {
    if (is_expiry_event_id(expire_id)) return true;
    refusal = "expire_id " + expiry_check_event_name(expire_id) + " is not an expiry event";
    return false;
}
