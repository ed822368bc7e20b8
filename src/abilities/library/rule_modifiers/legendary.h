#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// "Legendary": a warband may hold only one miniature of the owner's name.
// Binding registers, for the whole game, a hook in the per-miniature warband
// limit list that gives the owner piece the weight of the whole limit, so a
// second copy of the name exceeds it. Entering and leaving play change
// nothing.
class legendary : public static_ability {
public:
    // The hook as registered in the warband limit list; filled by bind.
    int_piece_warband_hook hook_function;
    // The miniature's name as the piece file gives it, for the rules text.
    std::string name;

    legendary(piece* owner, const std::string& name);

    // Binds the hook and registers it at once.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void enable(game_state* game, ::zone* from, ::zone* to, bool spawned) override;
    void disable(game_state* game, ::zone* from) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    // For the owner piece itself: the weight is the per-miniature limit.
    bool hook(int* weight, game_state* game, piece* candidate, piece_list warband, piece_list accepted);
};
