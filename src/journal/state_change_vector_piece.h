#pragma once

#include "journal/state_change_vector.h"

class piece;

// Journal record of a list of pieces.
class state_change_vector_piece : public state_change_vector<piece*, STATE_CHANGE_PIECE_LIST> {};
