#pragma once

#include <string>
#include <vector>

#include "actions/action.h"

class game_state;
class piece;
class zone;

// The common base of the three attacks: what an attack counts and
// remembers. After init every change of a member goes through the journal.
class action_attack : public action {
public:
    // The cell whose name opens the attack's texts.
    zone* cell;
    // The cell whose pieces take the damage when there are no defenders.
    zone* target_cell;
    int num_attack_dice;
    int attack_type;
    int damage_source_flags;
    int damage_left;
    int blades_left;
    bool counts_as_attack;
    // The rolled faces, one character per die in roll order.
    std::string dice_text;
    std::vector<piece*> attackers;
    std::vector<piece*> defenders;
    // Pieces assigned attack damage during this attack, in order.
    std::vector<piece*> damaged_pieces;
    // The player whose pieces attack.
    ::player* attacking_player;

    action_attack();

    // Journaled: blades left := the larger of (blades left + delta) and 0.
    void add_blades(game_state* game, int delta);
};
