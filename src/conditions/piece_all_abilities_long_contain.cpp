/*
 * Piece condition that asks ability_list_label for the candidate's long form, through the true
 * flag, and searches it for val with folded_contains.
 */
#include "conditions/piece_all_abilities_long_contain.h"

#include "abilities/catalogue/ability_labels.h"
#include "conditions/folded_text.h"

piece_all_abilities_long_contain::piece_all_abilities_long_contain(const std::string& val_)
    : condition("Piece all abilities long contain"), val(val_) {
    type_id = class_type_id;
}

bool piece_all_abilities_long_contain::test_piece(game_state*, ability*, piece* candidate) {
    return folded_contains(ability_list_label(candidate, true), val);
}
