#pragma once

#include <string>
#include <vector>

#include "actions/action.h"

class action_group_list;
class game_state;
class piece;
class zone;

// The common base of the three attacks (regular, deathblow, special): what an
// attack counts and remembers, and the machine of nine numbered states that
// runs it. Each state is one step; the driver calls the step of the current
// state, and a step that reports a state change moves the attack on through
// the journal. Every choice inside a combat is an ordinary action offered
// from a step, so a search can try it and the journal can take it back.
//
// After init every change of a member goes through the journal.
class action_attack : public action {
public:
    // The states, in their numbering.
    enum attack_state {
        STATE_START = 1,
        STATE_ROLL_DICE = 2,
        STATE_COUNT_RESULTS = 3,
        STATE_ASSIGN_SHIELD = 4,
        STATE_ASSIGN_BLADES = 5,
        STATE_ASSIGN_DAMAGE = 6,
        STATE_MARK_DISRUPTED_DESTROYED = 7,
        STATE_DEATHBLOWS = 8,
        STATE_RESOLVE_DISRUPTED_DESTROYED = 9
    };

    // The cell whose name opens the attack's texts.
    zone* cell;
    // The cell whose pieces take the damage when there are no defenders.
    zone* target_cell;
    int num_attack_dice;
    // ATTACK_TYPE_REGULAR, ATTACK_TYPE_DEATHBLOW or ATTACK_TYPE_SPECIAL.
    int attack_type;
    // Handed to every damage check and damage assignment of the attack.
    int damage_source_flags;
    // Combat damage still to assign; may fall below 0.
    int damage_left;
    // Blades still to assign; never below 0.
    int blades_left;
    // Cleared when an attack had no dice and nothing to assign: listeners of
    // the end events then ignore it.
    bool counts_as_attack;
    // The rolled faces, one character per die in roll order.
    std::string dice_text;
    std::vector<piece*> attackers;
    std::vector<piece*> defenders;
    // Pieces assigned attack damage during this attack, in order.
    std::vector<piece*> damaged_pieces;
    // The player whose pieces attack. The action's player chooses the damage
    // assignments.
    ::player* attacking_player;

    action_attack();
    ~action_attack() override;

    // "Unknown attack"; every attack kind has its own text.
    std::string to_string() const override;
    // Runs the step of the current state; true while steps remain. An
    // attack whose state is outside 1 to 9 is over.
    bool execute(game_state* game, action_group_list& out) override;

    // The nine steps. Each gets the game, the changed flag and next state to
    // report a move to another state, and the list of groups to offer; it
    // answers whether the attack has steps left. The base steps do nothing
    // and answer false: reaching one ends the attack silently.
    virtual bool step_start(game_state* game, bool* state_changed, int* next_state, action_group_list& out);
    virtual bool step_roll_dice(game_state* game, bool* state_changed, int* next_state, action_group_list& out);
    virtual bool step_count_results(game_state* game, bool* state_changed, int* next_state,
                                    action_group_list& out);
    virtual bool step_assign_shield(game_state* game, bool* state_changed, int* next_state,
                                    action_group_list& out);
    virtual bool step_assign_blades(game_state* game, bool* state_changed, int* next_state,
                                    action_group_list& out);
    virtual bool step_assign_damage(game_state* game, bool* state_changed, int* next_state,
                                    action_group_list& out);
    virtual bool step_mark_disrupted_destroyed(game_state* game, bool* state_changed, int* next_state,
                                               action_group_list& out);
    virtual bool step_deathblows(game_state* game, bool* state_changed, int* next_state, action_group_list& out);
    virtual bool step_resolve_disrupted_destroyed(game_state* game, bool* state_changed, int* next_state,
                                                  action_group_list& out);

    // Journaled: blades left := the larger of (blades left + delta) and 0.
    void add_blades(game_state* game, int delta);
    // Journaled: attack dice := the larger of (dice + delta) and 0.
    void add_attack_dice(game_state* game, int delta);
    // Journaled: damage left += delta, with no floor.
    void add_damage(game_state* game, int delta);
    // Journaled: the piece joins damaged_pieces.
    void add_damaged_piece(game_state* game, piece* p);

    // The alternatives of the next combat-damage assignment, into out
    // (emptied first): pooled action_assign_attack_damage objects filed with
    // the current search depth. last_choice is set when the alternatives
    // given (possibly none) settle the rest of the damage. A human outside a
    // search gets every amount from 0 to the damage left for each piece; a
    // computer, or anyone during a search, only the amounts that reach a
    // piece's defense and its life.
    void make_assign_damage_choices(game_state* game, bool* last_choice, std::vector<action*>& out);

    // The end of the attack: a regular attack stops being the running battle
    // and tells of the end of the combat; any other attack tells of its own
    // end. The calling step then answers false.
    void end(game_state* game);

    // "[" + the name of the attack's cell + "]: " + the message.
    std::string cell_text(const std::string& message) const;
    // Raises the text, opened by the cell's name, as an information line,
    // with the event id it reports as data (0 for none). Nothing while a
    // side searches.
    void report(game_state* game, const std::string& message, int reported_event) const;
    // The same for a fixed text, which is not even made into a string while
    // a side searches.
    void report(game_state* game, const char* message, int reported_event) const;

protected:
    // Scratch list of the alternatives a step offers, rebuilt at each use
    // with its storage kept.
    std::vector<action*> alternatives;

    // Stores the arguments and readies the attack for state 1; direct
    // writes, for a new or pooled object. Both lists are copied into the
    // attack's own, whose storage a pooled attack keeps from use to use.
    void init(int attack_type, int damage_source_flags, ::player* chooser, ::player* attacking_player, zone* cell,
              zone* target_cell, int num_attack_dice, const std::vector<piece*>& attackers,
              const std::vector<piece*>& defenders);
    // The same values as init, for an attack that is already in play (the
    // running battle): each member that differs is written through the
    // journal, so that a search's undo takes the new values back.
    void reinit_journaled(game_state* game, int attack_type, int damage_source_flags, ::player* chooser,
                          ::player* attacking_player, zone* cell, zone* target_cell, int num_attack_dice,
                          const std::vector<piece*>& attackers, const std::vector<piece*>& defenders);

    // The count of a deathblow or special attack: the damage of the faces
    // as rolled, passed through the dice-damage rules after the face rules
    // have changed the shown faces, is added to damage_left, which does not
    // fall below 0. All journaled.
    void count_damage_as_rolled(game_state* game);

private:
    // Scratch lists of make_assign_damage_choices, rebuilt at every call.
    std::vector<piece*> damage_candidates;
    std::vector<piece*> damage_eligible;

    // Whether, after the trial assignment of amount to the piece, another
    // candidate could take damage. The trial is taken back before it
    // answers, and the running frame is left whole.
    bool trial_opens_other_candidate(game_state* game, piece* p, int amount);
    // Appends to out a pooled alternative giving amount to the piece.
    void add_damage_choice(game_state* game, piece* p, int amount, std::vector<action*>& out);
};
