#pragma once

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"

// An activated ability that gives a chosen piece a static ability until an
// event. Its player chooses one of the pieces of either warband, in any
// zone, that pass every piece condition; that piece gains its own copy of
// the granted ability until expire_id is next raised, and only while it has
// not entered play anew. The copies are made when the ability is bound, one
// for each piece of the game and owned by it, so that a grant during play
// takes nothing but pooled objects. The granted ability itself is only the
// model of the copies: it is never bound, applied or granted.
//
// The copies are kept by the game state that made them and freed with it;
// the granted ability belongs to whoever made it (the piece file's loader).
class gain_static_ability_activated : public activated_ability {
public:
    // One copy per piece, at the piece's index in the game's list of all
    // pieces; null for a piece whose copy could not be made.
    std::vector<static_ability*> piece_copies;
    // All must pass for a piece to be offered; none offers every piece.
    condition_list piece_conditions;
    // The EVENT_ID_* value at which each grant ends.
    int expire_id;
    static_ability* granted_ability;

    gain_static_ability_activated(piece* owner, static_ability* granted_ability, int expire_id,
                                  const condition_list& piece_conditions, int activation_type, int activation_cost,
                                  const std::string& desc, const std::string& desc_long);
    ~gain_static_ability_activated() override;

    // Makes the copy of every piece with clone_ability, which binds it; a
    // persistent copy has its rule hook put in force now, once (unless its
    // own bind did that), and acts only while a grant lists it. A second
    // call changes nothing.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Offers, as one choice for this ability's player, every piece of the
    // game in list order that passes the piece conditions and has a copy.
    // With no such piece, or with an expire_id a grant could not be filed
    // under (it would never end), nothing is offered or granted and the
    // resolution is reported with no target. Always false: the choice ends
    // the resolution.
    bool resolve(game_state* game) override;
    // The chosen piece's copy acts for the piece's controller, and a grant of
    // it to the piece, for this ability's player, starts and is filed until
    // expire_id; the resolution is reported for the piece.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;

    // The copy of the piece, or null.
    static_ability* copy_of(const piece* p) const;
};
