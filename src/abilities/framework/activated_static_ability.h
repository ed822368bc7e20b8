#pragma once

#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"

// An activated ability that gives its own piece a static ability until an
// event: each resolution starts a grant of the granted ability to the owner,
// which lasts until expire_id is next raised and only while the owner has
// not entered play anew. The granted ability is a complete ability of its
// own class, made for the same piece, whose parent ability is this one (so
// that it can read this one's X payment and chosen piece).
//
// The granted ability belongs to whoever made it: the piece file's loader,
// or, for a copy made by clone_ability, the game state keeping the copies.
class activated_static_ability : public activated_ability {
public:
    // Never null.
    static_ability* granted_ability;
    // The EVENT_ID_* value at which each grant ends.
    int expire_id;
    // The texts were composed from the granted ability ("Gain ...").
    bool gaining;

    activated_static_ability(piece* owner, static_ability* granted_ability, bool gaining, int expire_id,
                             int activation_type, int activation_cost);
    ~activated_static_ability() override;

    // Binds the granted ability, nothing else: it acts only while a grant
    // lists it.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // One step, no choice: the granted ability acts for the owner's
    // controller, a grant to the owner starts and is filed until expire_id,
    // and the resolution is reported. A grant that could not be filed would
    // never end, so with such an expire_id none starts; the resolution is
    // still reported. Always false.
    bool resolve(game_state* game) override;
};
