#pragma once

#include <string>
#include <vector>

#include "actions/action.h"
#include "journal/events/event_listener.h"
#include "journal/hooks/hook_types.h"

class piece;

// Destroys one piece standing on a cell on behalf of a destroying player.
// The destruction replacements (regeneration and the like) take their turn
// first: when two or more of them would replace it, the piece's controller
// chooses which one applies, one after the other; a single one is applied
// without a choice. Whether the piece really was destroyed is recorded,
// through the journal, in destroyed.
class action_destroy : public action {
public:
    static constexpr int class_type_id = 18;

    // The text of each replacement choice, before ": Choose <ability>".
    static const std::string choice_label;

    // Hears EVENT_ID_PIECE_DESTROYED while the destruction is carried out.
    event_listener result_listener;
    // Set, through the journal, when the destruction event named the piece.
    bool destroyed;
    ::piece* piece;
    // Credited with the destruction: it earns the conquest for it and is
    // named in the destruction text.
    ::player* destroying_player;
    // Scratch lists of the replacements offered in the current pass, entry
    // i for alternative i. offered_names keeps its strings for reuse: only
    // its first offered_types.size() entries belong to the current pass.
    std::vector<action*> alternatives;
    std::vector<int> offered_types;
    // The ability type ids of the replacements already applied by this
    // action; appended to only through the journal.
    std::vector<int> applied_types;
    std::vector<std::string> offered_names;
    // The replace-layer hook that offered each alternative.
    std::vector<destruction_replacement_hook*> offered_hooks;

    action_destroy();
    // Fresh or reused from the pool: nothing here is journaled.
    void init(::player* acting, ::piece* target, ::player* destroyer);
    // Same class and piece name, and the action equality.
    bool equals(const action& other) const override;
    // "Destroy <name>".
    std::string to_string() const override;
    // Destroys the piece, or offers the controller the choice among the
    // replacements that concern it (and then returns true). Ends by taking
    // the piece off every marking list.
    bool execute(game_state* game, action_group_list& out) override;
    // Applies the replacement named by the chosen identifier.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // The result listener: the destruction of this action's piece sets
    // destroyed.
    void on_piece_destroyed(int event_id, game_state* game, const std::string& text, void* data);

private:
    // Asks every replace-layer hook, in query mode, whether it would
    // replace this destruction, and fills the offered lists with one entry
    // per ability type not yet offered or applied. The answer depends only
    // on journaled state, so after an undo it gives the same list again.
    void collect_replacements(game_state* game);
    // Carries the destruction out through the destruction rule: every
    // replacement applied, or else the piece destroyed.
    void destroy_by_the_rules(game_state* game);
};
