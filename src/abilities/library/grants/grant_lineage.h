#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// While its owner is in play, every piece that passes its conditions has
// one more lineage: the hook in layer 1 of the lineage list appends it when
// the piece does not have it yet.
class grant_lineage : public static_ability {
public:
    static const int class_type_id = 10614;

    // The function kept in layer 1 of the lineage list; filled by bind.
    int_list_piece_hook hook_function;
    // Tested on the piece whose lineages are asked for.
    condition_list piece_conditions;
    // A LINEAGE_* value.
    int lineage;
    // Set while the conditions are tested: a lineage query that comes back
    // here meanwhile is answered without this ability's lineage.
    bool guard;

    grant_lineage(piece* owner, int lineage, const condition_list& piece_conditions, const std::string& desc,
                  const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    // Appends the lineage for a matching piece that lacks it; true when it
    // appended.
    bool hook(std::vector<int>& out, game_state* game, piece* asked);
};
