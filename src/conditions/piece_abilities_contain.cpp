/*
 * Piece condition that builds the candidate's short ability-list label and checks it for val with
 * folded_contains.
 */
#include "conditions/piece_abilities_contain.h"

#include "abilities/catalogue/ability_labels.h"
#include "conditions/folded_text.h"

piece_abilities_contain::piece_abilities_contain(const std::string& val_)
    : condition("Piece abilities contain"), val(val_) {
    type_id = class_type_id;
}

bool piece_abilities_contain::test_piece(game_state*, ability*, piece* candidate) {
    return folded_contains(ability_list_label(candidate, false), val);
}
