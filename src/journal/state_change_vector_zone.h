#pragma once

#include "journal/state_change_vector.h"

class zone;

// Journal record of a list of zones.
class state_change_vector_zone : public state_change_vector<zone*, STATE_CHANGE_ZONE_LIST> {};
