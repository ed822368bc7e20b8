#pragma once

#include "journal/state_change_scalar.h"

// Journal record of one untyped pointer.
class state_change_ptr : public state_change_scalar<void*, STATE_CHANGE_PTR> {};
