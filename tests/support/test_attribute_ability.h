#pragma once

#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// "Changes the pieces it names": a static ability whose hooks, while it is
// applied, change the current values of its target pieces through the rule
// hook lists: power (replaced in layer 0 when asked, then changed in layer
// 1), defense, life and spawn cost by fixed amounts, the aspects (replaced
// in layer 0 when asked, then added to in layer 1) and the lineages (added
// to). apply and unapply register and remove every hook through the
// journal, so undoing the frame takes the changes back. The hooks answer
// whether or not the owner still lists the ability, so tests need not file
// it with its piece.
class test_attribute_ability : public static_ability {
public:
    static constexpr int test_type_id = 19005;

    std::vector<piece*> targets;
    bool replaces_power;
    int power_replacement;
    int power_change;
    int defense_change;
    int life_change;
    int spawn_cost_change;
    bool replaces_aspects;
    std::vector<int> replacement_aspects;
    std::vector<int> granted_aspects;
    std::vector<int> granted_lineages;

    // The ability of the owner changing the targets; owner may be null.
    test_attribute_ability(piece* owner, const std::vector<piece*>& targets);
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

private:
    bool targets_piece(const piece* p) const;

    int_piece_hook power_replace_hook;
    int_piece_hook power_hook;
    int_piece_hook defense_hook;
    int_piece_hook life_hook;
    int_piece_zone_hook spawn_cost_hook;
    int_list_piece_hook aspect_replace_hook;
    int_list_piece_hook aspect_hook;
    int_list_piece_hook lineage_hook;
};
