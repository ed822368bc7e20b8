#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// Changes how much its own piece counts towards the warband's total limit.
// A copy of the piece counts amount_towards when one to num_to_not_count
// miniatures named name, under the owner's controller, come before it in
// the warband (or always, when num_to_not_count is below 1); otherwise it
// counts as usual. The rule holds from the loading of the warband for the
// whole game: binding registers it, and entering or leaving play changes
// nothing.
class contribution_warband_limit_modify : public static_ability {
public:
    static const int class_type_id = ABILITY_TYPE_CONTRIBUTION_WARBAND_LIMIT_MODIFY;

    // The hook bound to this ability; filled by bind.
    int_piece_warband_hook hook_callback;
    int num_to_not_count;
    // What the owner counts when the hook answers.
    int amount_towards;
    // The name looked for among the earlier pieces (exact, case counts).
    std::string name;

    contribution_warband_limit_modify(piece* owner, const std::string& name, int num_to_not_count,
                                      int amount_towards, const std::string& desc, const std::string& desc_long);

    // Binds the hook and registers it at once.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void enable(game_state* game, ::zone* from, ::zone* to, bool spawned) override;
    void disable(game_state* game, ::zone* from) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    // For the owner itself: the contribution, as described above.
    bool hook(int* contribution, game_state* game, piece* counted, piece_list warband, piece_list earlier);
};
