#pragma once

#include "journal/state_change_scalar.h"

class piece;

// Journal record of one piece reference.
class state_change_piece : public state_change_scalar<piece*, STATE_CHANGE_PIECE> {};
