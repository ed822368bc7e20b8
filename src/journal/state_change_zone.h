#pragma once

#include "journal/state_change_scalar.h"

class zone;

// Journal record of one zone reference.
class state_change_zone : public state_change_scalar<zone*, STATE_CHANGE_ZONE> {};
