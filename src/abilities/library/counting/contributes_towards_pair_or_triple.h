#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// While its piece is in play, the piece matches every other piece of its
// cell that meets the piece conditions when that piece's pair or triple is
// counted, whatever their names. The relation is one-way: whether the other
// piece matches the owner is still the usual rule (same name). The owner
// never matches itself, so alone it has no pair.
class contributes_towards_pair_or_triple : public static_ability {
public:
    static const int class_type_id = ABILITY_TYPE_CONTRIBUTES_TOWARDS_PAIR_OR_TRIPLE;

    // The hook bound to this ability; filled by bind.
    bool_piece_piece_hook hook_callback;
    // Tested on the piece whose pair or triple is counted; shared, not owned.
    condition_list piece_conditions;

    contributes_towards_pair_or_triple(piece* owner, const condition_list& piece_conditions,
                                       const std::string& desc, const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    // Does other match tested: answers true when other is the owner, tested
    // is another piece, and the ability holds for tested.
    bool hook(bool* matches, game_state* game, piece* tested, piece* other);
};
