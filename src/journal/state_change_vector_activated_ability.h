#pragma once

#include "journal/state_change_vector.h"

class activated_ability;

// Journal record of a list of activated abilities.
class state_change_vector_activated_ability : public state_change_vector<activated_ability*, STATE_CHANGE_ACTIVATED_ABILITY_LIST> {};
