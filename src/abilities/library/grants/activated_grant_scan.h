#pragma once

#include <vector>

#include "abilities/framework/activated_ability.h"
#include "game/piece.h"
#include "journal/hooks/hook_types.h"

class game_state;

// What the hooks of the game's list of a piece's current activated
// abilities can do to the abilities of one or two activation types, read
// once for a caller that is about to ask that list of many pieces, for
// those types only, while nothing changes the game.
//
// The hooks the scan knows add abilities of known types, to every piece or
// to one piece, or only take abilities out by type: a grant hands out
// copies of its one granted ability; an effect that gives a piece abilities
// adds its own list to that piece; copying the enemies' abilities adds
// blade abilities to the copier; a loss takes abilities out. So:
// - a piece that prints no ability of the types and that no hook could add
//   one to has none of them, whatever the list's answer: it may be passed
//   over without asking;
// - a grant of another type only adds what the types leave out, and asking
//   it changes nothing: it may go unasked. The hooks that do get asked act
//   on the abilities of the types as they would on the whole list.
// - a hook that adds to one piece (an effect's list, the copier's copies)
//   adds nothing to another piece and changes nothing when asked for it:
//   it goes unasked for the others.
// The copier is always asked for its owner, as its hook may make copies.
// - a loss that takes out only abilities of other types changes nothing of
//   the types and reads nothing but the piece: it goes unasked.
// Where a hook the scan does not know is registered, every piece is asked
// and every hook with it, as the list's runner would.
//
// Leaving a hook unasked also leaves its answer untold to the game's
// ability-use tally: a caller whose game keeps a tally that is listening
// must ask the list itself.
class activated_grant_scan {
public:
    activated_grant_scan();

    // Reads the hooks now registered in the game for the activation types
    // type_a and type_b (the same type twice for one).
    void scan(game_state* game, int type_a, int type_b);

    // Whether the piece prints an ability of the types or a hook may add
    // one to its list.
    bool may_hold(const piece* p) const {
        if (any_piece_) return true;
        for (const activated_ability* a : p->activated_abilities) {
            if (a->activation_type == type_a_ || a->activation_type == type_b_) return true;
        }
        return is_named(p);
    }
    // Whether the piece's list is what it prints, no hook to ask: no hook
    // adds to it, no final hook takes from it, and the layers are as the
    // scan found them. Only journal records change a layer and a build
    // records none; a kept copy bound on first use, the one way a question
    // can add a hook, changes a layer's size.
    bool lists_as_printed(const piece* p) const {
        return printed_unless_named_ && grant_source_->size() == grant_layer_.size() &&
               final_source_->size() == final_layer_.size() && !is_named(p);
    }
    // Whether the piece's abilities of the types can only be printed ones:
    // no hook may add one to its list.
    bool only_printed(const piece* p) const { return !any_piece_ && !is_named(p); }

    // The piece's current abilities of the types, in the order the list's
    // runner gives them, into out (emptied first), asking only the hooks
    // that can make a difference to them.
    void abilities_of_types(game_state* game, piece* p, std::vector<activated_ability*>& out) const;

private:
    bool is_named(const piece* p) const {
        for (const piece* named : named_) {
            if (named == p) return true;
        }
        return false;
    }

    int type_a_;
    int type_b_;
    // A hook may add an ability of the types to any piece.
    bool any_piece_;
    // The pieces some hook adds to (or may make copies for).
    std::vector<const piece*> named_;
    // The grant layer as the scan found it, and for each of its hooks
    // whether it can add nothing of the types and changes nothing, and the
    // one piece it answers for (null: any piece); asked for any other piece
    // it adds nothing and changes nothing.
    std::vector<const activated_list_piece_hook*> grant_layer_;
    std::vector<char> unasked_;
    std::vector<const piece*> only_for_;
    // The final layer as the scan found it, and for each of its hooks
    // whether it can take out nothing of the types.
    std::vector<const activated_list_piece_hook*> final_layer_;
    std::vector<char> final_unasked_;
    // Every hook of the final layer goes unasked.
    bool finals_unasked_;
    // No hook adds to any piece and no final hook is asked: the lists of
    // the pieces no hook names are as printed.
    bool printed_unless_named_;
    // The game's grant and final layers the scan read.
    const std::vector<activated_list_piece_hook*>* grant_source_;
    const std::vector<activated_list_piece_hook*>* final_source_;
};
