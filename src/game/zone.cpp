/*
 * Defines the zone constructor: identity and grid position come from the caller, while every
 * per-side flag, value and cell link starts cleared.
 */
#include "game/zone.h"

zone::zone(int id, int mask, const std::string& name, int row, int column)
    : id(id),
      mask(mask),
      name(name),
      portal{false, false},
      scoring_cell{false, false},
      conquest_value{0, 0},
      row(row),
      column(column),
      edge_letter(false),
      other_end_of_row(nullptr),
      forward{nullptr, nullptr},
      backward{nullptr, nullptr},
      right{nullptr, nullptr},
      left{nullptr, nullptr},
      ring_next(nullptr),
      ring_prev(nullptr) {}
