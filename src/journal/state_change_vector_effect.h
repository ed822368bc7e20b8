#pragma once

#include "journal/state_change_vector.h"

class effect;

// Journal record of a list of effects. Removing an effect removes every
// entry of it, and undo puts each of them back at its place.
class state_change_vector_effect : public state_change_vector<effect*, STATE_CHANGE_ACTION_LIST, true> {};
