#pragma once

#include "journal/state_change_vector.h"

class action_group;

// Journal record of a list of action groups.
class state_change_vector_action_group : public state_change_vector<action_group*, STATE_CHANGE_ACTION_GROUP_LIST> {};
