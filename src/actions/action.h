#pragma once

#include <string>

#include "journal/events/event_entity.h"

class action_group_list;
class game_state;
class player;

// The base of every move a player can make and every step the rules take.
class action : public event_entity {
public:
    int type_id;
    int state;
    ::player* player;
    ::player* previous_player;
    action* parent;
    // Journaled count of the registrations this object holds in the game
    // (hooks, listeners). While it is above zero the object is in force and
    // the game state does not put it back into its pool.
    int holds;

    action();
    virtual ~action();
    virtual bool equals(const action& other) const;
    virtual std::string to_string() const;
    // Runs the action; appends to out the groups it offers next. True when
    // the action has steps left.
    virtual bool execute(game_state* game, action_group_list& out);
    virtual void on_sub_action_done(game_state* game, action* child, bool child_more);

    // Journaled: the parent that hears of this action's execution.
    void set_parent(game_state* game, action* new_parent);
    // Journaled: when the player changes, keeps the old one as the previous
    // player; records nothing when it does not change.
    void set_player(game_state* game, ::player* new_player);
    // Journaled: gives back the previous player, when there is one.
    void restore_player(game_state* game);
};
