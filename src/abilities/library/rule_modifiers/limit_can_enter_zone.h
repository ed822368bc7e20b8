#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// While the owner is in play, a matching piece may not enter a matching zone,
// however it would get there (shifting, moves of abilities and effects,
// spawning, disruption). Its answer replaces the default rule, so it forbids
// off-board zones too and holds even when the stacking limits are waived.
class limit_can_enter_zone : public static_ability {
public:
    // The hook as registered in the enter-zone list; filled by bind.
    can_enter_zone_hook hook_function;
    // Tested on the piece that would enter.
    condition_list piece_conditions;
    // Tested on the zone that piece stands in now.
    condition_list src_zone_conditions;
    // Tested on the zone it would enter.
    condition_list dest_zone_conditions;

    limit_can_enter_zone(piece* owner, const condition_list& piece_conditions,
                         const condition_list& src_zone_conditions, const condition_list& dest_zone_conditions,
                         const std::string& desc, const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    // Answers "may not enter" when the ability is in force and usable and
    // every condition holds; otherwise no answer. The zone conditions see the
    // owner as reference piece and the owner's controller as player.
    bool hook(bool* allowed, game_state* game, zone* destination, piece* candidate, ::player* entering_for,
              bool ignore_stacking, bool spawning);
};
