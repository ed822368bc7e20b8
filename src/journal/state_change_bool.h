#pragma once

#include "journal/state_change_scalar.h"

// Journal record of one bool.
class state_change_bool : public state_change_scalar<bool, STATE_CHANGE_BOOL> {};
