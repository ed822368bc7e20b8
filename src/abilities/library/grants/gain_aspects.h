#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// While its owner is in play and at least one piece of the game passes its
// piece conditions, every piece whose aspects are asked also shows the
// current aspects of each piece that its aspect piece conditions select.
// The answer is the same whichever piece is asked.
class gain_aspects : public static_ability {
public:
    static const int class_type_id = 10623;

    // The callable of the hook, named so that a walk over the aspect list
    // can tell it from the others: its answer is the same whichever piece
    // is asked.
    struct hook_call {
        gain_aspects* grant;
        bool operator()(std::vector<int>& out, game_state* game, piece* asked) const {
            return grant->hook(out, game, asked);
        }
    };

    // The function kept in layer 1 of the aspect list; filled by bind.
    int_list_piece_hook hook_function;
    // The enabling test: some piece of the game must pass it.
    condition_list piece_conditions;
    // The pieces whose aspects are added.
    condition_list aspect_piece_conditions;
    // True only while the hook computes the selected pieces' aspects, so
    // that it never answers inside its own computation.
    bool evaluating;

    gain_aspects(piece* owner, const condition_list& piece_conditions, const condition_list& aspect_piece_conditions,
                 const std::string& desc, const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    // Appends the selected pieces' aspects that out does not hold yet;
    // true when it appended any. The asked piece is not used.
    bool hook(std::vector<int>& out, game_state* game, piece* asked);

private:
    // The aspects of one selected piece, kept so that a warm query
    // allocates nothing.
    std::vector<int> scratch_;
    // What the hook grants every piece asked, each aspect once, in the
    // order it appends them, and the aspect question pass it was computed
    // for (0: none, computed afresh at every question).
    std::vector<int> granted_;
    unsigned long long granted_pass_ = 0;

    // Computes granted_ anew.
    void collect_granted(game_state* game);
};
