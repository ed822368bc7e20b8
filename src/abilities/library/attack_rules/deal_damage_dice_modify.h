#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_hook_ability.h"
#include "journal/hooks/hook_types.h"

class calculation;

// Adds damage for the dice that show chosen faces: when an attacker passes
// the piece conditions and the attack is of a listed type, each die whose
// face is listed (a face listed twice counts twice) adds the multiplier to
// the roll's damage. A change in the modify layer of the dice-damage list;
// the faces themselves, blades included, stay as rolled.
class deal_damage_dice_modify : public static_hook_ability<int_dice_damage_hook> {
public:
    // ATTACK_TYPE_* values the rule applies to; empty: it never applies.
    std::vector<int> attack_types;
    // Attack-die faces that count ('1', '2', '3', 'B', 'M', 'm').
    std::vector<char> dice_sides;
    // Damage per counted die, evaluated at each answer. Shared, never owned.
    calculation* multiplier_calculation;

    deal_damage_dice_modify(piece* owner, const condition_list& piece_conditions,
                            calculation* multiplier_calculation, const std::vector<int>& attack_types,
                            const std::vector<char>& dice_sides, const std::string& desc,
                            const std::string& desc_long);

    // Binds hook to this ability.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // The dice damage passed in is not read: the count comes from the faces.
    bool hook(int* out, game_state* game, int dice_damage, const std::string& faces, action_attack* attack);

private:
    // The number of rolled dice whose faces are listed, with repeats.
    int matching_dice(const std::string& faces) const;
};
