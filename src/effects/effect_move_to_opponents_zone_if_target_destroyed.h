#pragma once

#include <string>
#include <vector>

#include "effects/effect.h"
#include "effects/source_text_cache.h"
#include "journal/hooks/hook_types.h"

class ability;
class action_destroy;
class piece;
class zone;

// Stands in for the destruction of one piece during its present stay in
// play: from init until it ends, a hook in layer 0 of the destruction
// replacements answers for it. When the piece would be destroyed, the hook
// keeps the destruction back and queues the effect; resolved, the effect
// stops replacing and offers its player to move the piece into the
// destination instead (with a pass when the move may be declined). Moved,
// the piece comes under the effect's player's control; declined, the
// destruction kept back runs again. When the destination refuses the piece,
// nothing is offered and the piece stays where it is, not destroyed.
class effect_move_to_opponents_zone_if_target_destroyed : public effect {
public:
    static const int class_type_id = EFFECT_TYPE_MOVE_TO_OPPONENTS_ZONE_IF_TARGET_DESTROYED;

    // The states of execute.
    static const int state_offer = 1;
    static const int state_declined = 2;
    static const int state_moved = 3;

    // Bound once to hook; layer 0 of the destruction replacements holds its
    // address while applied.
    destruction_replacement_hook hook_function;
    ::piece* piece;  // borrowed
    // The piece's stay in play when the effect was made.
    int entered_play_count;
    // The piece's zone when the effect was made; kept for its creators.
    zone* origin_zone;
    zone* destination;  // borrowed
    bool is_may;
    // The hook is registered; journaled once init has set it.
    bool applied;
    // The destruction the hook kept back; journaled.
    action_destroy* destroy_action;

    effect_move_to_opponents_zone_if_target_destroyed();

    // Builds the description ("<source>: If Orc is destroyed you may move it
    // to Gold Graveyard instead", "... is destroyed move it to ..." when the
    // move is not optional; the piece's untagged name), sets the fields and
    // state 1, and registers the hook on behalf of this effect (journaled).
    void init(::player* controller, ability* source_, game_state* game, ::piece* target, zone* origin_zone_,
              zone* destination_, bool is_may_);

    // "Resolve " and the description.
    std::string to_string() const override;
    // State 1: removes the hook, then offers the move (and the pass) as one
    // group with this effect as their parent, and stays pending; nothing is
    // offered when the piece is off the board or may not enter the
    // destination. State 2: hands the kept destruction back as a group of
    // its own. Another state does nothing.
    bool execute(game_state* game, action_group_list& out) override;
    // After the pass: state 2. After the move: the effect's player takes
    // control of the piece, and state 3.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Removes the hook unless execute already has.
    void expire(game_state* game, int event_id) override;

    // For the piece, in its stay in play: asked (query), names the source
    // ability; told to destroy it, queues the effect and keeps the
    // destruction. Answers false for any other piece.
    bool hook(game_state* game, bool query, ::piece* p, ::player* pl, action_destroy* destroy, ability** answer);

private:
    void remove_hook(game_state* game);

    source_text_cache source_text_;
    std::vector<action*> offered_;
};
