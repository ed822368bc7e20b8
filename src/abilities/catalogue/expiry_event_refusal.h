#pragma once

#include <string>

// The check that the builders of abilities which file an effect until an
// event make on the event read from the piece file: an effect can be filed
// only under one of the expiry events (is_expiry_event_id), so an ability
// whose event is any other one (an unknown name reads as 0) is refused when
// its piece file is loaded instead of silently never doing its work.
//
// True when the event can end an effect. Otherwise false, with the refusal
// set to "expire_id <name> is not an expiry event", the name being the
// event's EVENT_ID_* name, or its number when it has none; the loader
// prints it as "FILE: PATH: <refusal>, ability skipped".
bool accept_expiry_event(int expire_id, std::string& refusal);
