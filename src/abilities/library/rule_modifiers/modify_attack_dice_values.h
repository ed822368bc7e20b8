#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// While the owner is in play, in every attack in which it attacks, each
// rolled die showing one face reads as another.
class modify_attack_dice_values : public static_ability {
public:
    // The hook as registered in the attack-dice list; filled by bind.
    text_attack_hook hook_function;
    char val_to_replace;
    char replacement_val;

    modify_attack_dice_values(piece* owner, char val_to_replace, char replacement_val, const std::string& desc,
                              const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    // Answers (even when no face matched) for an attack with the owner among
    // its attackers.
    bool hook(std::string& faces, game_state* game, action_attack* attack);
};

// Every character of the faces equal to from becomes to; answers whether one
// changed.
bool replace_die_faces(std::string& faces, char from, char to);
