#pragma once

#include "journal/state_change_scalar.h"

class player;

// Journal record of one player reference.
class state_change_player : public state_change_scalar<player*, STATE_CHANGE_PLAYER> {};
