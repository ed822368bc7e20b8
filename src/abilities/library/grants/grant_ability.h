#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

class activated_ability;
class triggered_ability;

// While its owner is in play, every piece that matches its conditions has
// one more ability: its own copy of the granted ability. The copies are made
// once, when the warbands are bound, one for every piece of the game (the
// copy of a piece sits at its piece index), and then handed out by a hook
// in layer 1 of the list of the piece's current abilities of the granted
// ability's kind. A copy behaves as the piece's own ability and re-checks
// that it is still among the piece's current abilities before it acts.
//
// The granted ability as the loader built it (the prototype) is never
// bound, applied or handed out; it is only the source of the copies. The
// copies are kept by the game state; the prototype by the piece's load
// store.
class grant_ability : public static_ability {
public:
    static const int class_type_id = 10615;

    // The callable of the activated-ability hook: a named type, so that a
    // walk over the hook list can tell a grant's hook from the others (see
    // activated_grant_scan).
    struct activated_call {
        grant_ability* grant;
        bool operator()(std::vector<activated_ability*>& out, game_state* game, piece* asked) const {
            return grant->grant_activated_hook(out, game, asked);
        }
    };

    // Filled by bind, all three whatever the prototype's kind.
    activated_list_piece_hook activated_hook;
    triggered_list_piece_hook triggered_hook;
    static_list_piece_hook static_hook;
    // Set while the matching test runs.
    bool guard;
    // The granted ability; its parent ability is this grant.
    ability* prototype;
    // After bind, the list of the prototype's kind holds one copy per piece
    // of the game, in piece index order; the other two stay empty.
    std::vector<activated_ability*> activated_copies;
    std::vector<triggered_ability*> triggered_copies;
    std::vector<static_ability*> static_copies;
    // Tested on the grant's owner.
    condition_list owner_conditions;
    // Tested on the piece whose abilities are asked for.
    condition_list piece_conditions;

    grant_ability(piece* owner, ability* prototype, const condition_list& owner_conditions,
                  const condition_list& piece_conditions, const std::string& desc, const std::string& desc_long);

    // Fills the hooks and makes the copies.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Registers the hook of the prototype's kind (journaled); for a static
    // kind, every non-persistent copy is applied first.
    void apply(game_state* game) override;
    // The reverse: for a static kind the copies are unapplied first.
    void unapply(game_state* game) override;

    // The grant is in force and usable, the asked piece passes the piece
    // conditions and the owner the owner conditions. False while it runs.
    bool matches(game_state* game, piece* asked);

    // Append the asked piece's copy when it matches; true when it matched.
    bool grant_activated_hook(std::vector<activated_ability*>& out, game_state* game, piece* asked);
    bool grant_triggered_hook(std::vector<triggered_ability*>& out, game_state* game, piece* asked);
    // As above, but no copy beside a non-stackable static ability of the
    // granted type; the copy acts for the asked piece's controller.
    bool grant_static_hook(std::vector<static_ability*>& out, game_state* game, piece* asked);

private:
    template <typename Ability>
    static Ability* copy_for(const std::vector<Ability*>& copies, const piece* asked);
};
