#pragma once

#include <string>
#include <vector>

#include "abilities/framework/static_ability.h"
#include "journal/hooks/hook_types.h"

// While its owner is in play, every piece whose aspects are asked also
// shows, for each piece that its conditions select, that piece's current
// aspects and the configured aspects. The answer is the same whichever
// piece is asked.
class gain_aspects_fixed : public static_ability {
public:
    static const int class_type_id = 10631;

    // The callable of the hook, named so that a walk over the aspect list
    // can tell it from the others: its answer is the same whichever piece
    // is asked.
    struct hook_call {
        gain_aspects_fixed* grant;
        bool operator()(std::vector<int>& out, game_state* game, piece* asked) const {
            return grant->hook(out, game, asked);
        }
    };

    // The function kept in layer 1 of the aspect list; filled by bind.
    int_list_piece_hook hook_function;
    // The pieces whose aspects, and the configured ones, are added.
    condition_list aspect_piece_conditions;
    // ASPECT_* values, in the order given; never changed by the hook.
    std::vector<int> aspects;
    // True only while the hook runs, as in gain_aspects.
    bool evaluating;

    gain_aspects_fixed(piece* owner, const condition_list& aspect_piece_conditions, const std::vector<int>& aspects,
                       const std::string& desc, const std::string& desc_long);

    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    void apply(game_state* game) override;
    void unapply(game_state* game) override;

    // Appends what out does not hold yet; true when it appended any.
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
