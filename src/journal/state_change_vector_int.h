#pragma once

#include "journal/state_change_vector.h"

// Journal record of a list of ints.
class state_change_vector_int : public state_change_vector<int, STATE_CHANGE_INT_LIST> {};
