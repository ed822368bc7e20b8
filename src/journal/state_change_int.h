#pragma once

#include "journal/state_change_scalar.h"

// Journal record of one int.
class state_change_int : public state_change_scalar<int, STATE_CHANGE_INT> {};
