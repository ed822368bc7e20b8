#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// Decides, while its owner is in play, whether the players it matches get
// their spawn phase. Its answer either takes the place of the default rule
// (which takes the phase away in a turn with an initiative roll of 1) or,
// with post_replacement, restricts the result afterwards. skips_phase turns
// the answer from "gets the phase" into "skips it".
class gets_spawn_phase : public static_ability {
public:
    // The hook as registered in the spawn-phase list; filled by bind.
    bool_player_hook hook_function;
    // Tested on the owner piece.
    condition_list piece_conditions;
    // Tested on the owner's controller and on the player asked.
    condition_list player_conditions;
    // false: the answer replaces the default rule; true: it restricts after it.
    bool post_replacement;
    // false: the matching player gets the phase; true: it skips it.
    bool skips_phase;

    gets_spawn_phase(piece* owner, const condition_list& piece_conditions, const condition_list& player_conditions,
                     bool post_replacement, bool skips_phase, const std::string& desc, const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    // Answers for the asked player when the ability is in force, usable, and
    // its conditions hold for the owner, the owner's controller and the
    // asked player; otherwise no answer.
    bool hook(bool* out, game_state* game, ::player* asked);

private:
    int layer() const;
};
