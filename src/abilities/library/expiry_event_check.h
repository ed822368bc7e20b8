#pragma once

#include <string>

// For the builders of abilities that file an effect until an expiry event
// named in their piece file: whether the event has an expiry list (see
// is_expiry_event_id). When it has none, refusal becomes "expire_id <name>
// is not an expiry event" (the event's name, or its number when no name
// has it, as for an unknown name, which reads 0) and the answer is false, so
// that the loader skips the element with that reason rather than building an
// ability whose effect nothing would ever end.
bool accept_expiry_event(int expire_id, std::string& refusal);
