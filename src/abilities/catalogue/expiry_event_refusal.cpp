/*
 * Accepts expiry events; for any other event it writes a refusal that names the event.
 */
#include "abilities/catalogue/expiry_event_refusal.h"

#include "foundation/name_tables.h"
#include "game/expiry_events.h"

bool accept_expiry_event(int expire_id, std::string& refusal) {
    if (is_expiry_event_id(expire_id)) return true;
    std::string name = std::to_string(expire_id);
    // Reverse lookup in the event name table: the first matching name in map order is used, and
    // the number stays when none matches.
    for (const auto& entry : event_id_map) {
        if (entry.second == expire_id) {
            name = entry.first;
            break;
        }
    }
    refusal = "expire_id " + name + " is not an expiry event";
    return false;
}
