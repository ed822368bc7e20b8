#pragma once

#include <string>
#include <vector>

#include "actions/action_attack.h"

class activated_ability;

// The attack of a strike: the declared attackers against the pieces of the
// struck cell. It counts and rolls the attack dice, offers a triggered
// shield to the defenders, turns the faces into blades and damage, lets the
// blades be spent on blade abilities and has the combat damage assigned;
// then the damaged pieces are marked, their deathblows made and the marked
// pieces disrupted or destroyed.
//
// After init every change of a member goes through the journal.
class action_regular_attack : public action_attack {
public:
    static constexpr int class_type_id = 22;

    // 1 from init; one more each time the resolution starts a new pass.
    int resolution_pass;
    // Cells in which a creature of the attacking player may still make its
    // deathblow, and the same for its opponent.
    std::vector<zone*> attacker_deathblow_cells;
    std::vector<zone*> defender_deathblow_cells;
    // Damaged pieces already judged by the marking in this pass.
    std::vector<piece*> judged_pieces;
    // Pieces disrupted during this pass.
    std::vector<piece*> disrupted_pieces;
    // Pieces that have made their deathblow in this attack.
    std::vector<piece*> deathblow_pieces;
    // Who chooses among the blade alternatives, and who activates the chosen
    // blade abilities; both the attacking player unless an ability hands
    // them over.
    ::player* blade_assigner;
    ::player* blade_resolver;

    action_regular_attack();

    // A strike passes its player as both players, the struck cell as both
    // cells, the attackers' total power as the dice, the declared attackers
    // and no defenders.
    void init(::player* chooser, ::player* attacking_player, zone* cell, zone* target_cell, int num_attack_dice,
              const std::vector<piece*>& attackers, std::vector<piece*> defenders);
    // The values init gives, written through the journal, for the attack
    // of a strike that is already the running battle when its attackers are
    // declared: a search that declares them takes the values back with its
    // undo, as it takes back every other change of the running battle.
    void reinit_journaled(game_state* game, ::player* chooser, ::player* attacking_player, zone* cell,
                          zone* target_cell, int num_attack_dice, const std::vector<piece*>& attackers,
                          const std::vector<piece*>& defenders);

    // Journaled sets of the two blade players.
    void set_blade_assigner(game_state* game, ::player* p);
    void set_blade_resolver(game_state* game, ::player* p);
    // Journaled: the cell leaves the attacking player's deathblow cells when
    // the player is the attacking player, else the defender's.
    void remove_deathblow_cell(game_state* game, ::player* p, zone* z);
    // Journaled appends to deathblow_pieces and disrupted_pieces.
    void add_deathblow_piece(game_state* game, piece* p);
    void add_disrupted_piece(game_state* game, piece* p);

    // What the attack is doing, by state, opened by the cell's name.
    std::string to_string() const override;
    // A "Continue on" while deathblows are offered: its player makes no
    // further deathblows in this attack.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;

    // Counts the attack dice through the dice-count rules.
    bool step_start(game_state* game, bool* state_changed, int* next_state, action_group_list& out) override;
    // Rolls them; without dice, goes straight to the count.
    bool step_roll_dice(game_state* game, bool* state_changed, int* next_state, action_group_list& out) override;
    // Turns the faces into blades and damage; ends the attack when nothing
    // is left to assign.
    bool step_count_results(game_state* game, bool* state_changed, int* next_state,
                            action_group_list& out) override;
    // Offers the defenders' shields when the roll's damage is greater than
    // the number of dice; otherwise counts at once.
    bool step_assign_shield(game_state* game, bool* state_changed, int* next_state,
                            action_group_list& out) override;
    // Offers the blade abilities the blades left can pay for, one choice at
    // a time.
    bool step_assign_blades(game_state* game, bool* state_changed, int* next_state,
                            action_group_list& out) override;
    // Offers the combat-damage assignments, one choice at a time.
    bool step_assign_damage(game_state* game, bool* state_changed, int* next_state,
                            action_group_list& out) override;
    // Marks the damaged pieces for disruption or destruction; for a piece
    // that may be either, its controller's opponent chooses.
    bool step_mark_disrupted_destroyed(game_state* game, bool* state_changed, int* next_state,
                                       action_group_list& out) override;
    // Offers the deathblows, the attacking player's cells first, each side
    // with a choice to make no more.
    bool step_deathblows(game_state* game, bool* state_changed, int* next_state, action_group_list& out) override;
    // Has the marked pieces disrupted or destroyed, one at a time, the
    // acting player choosing first; then ends the combat, or starts another
    // pass when the resolution left new results.
    bool step_resolve_disrupted_destroyed(game_state* game, bool* state_changed, int* next_state,
                                          action_group_list& out) override;

    // Journaled: the cells of the marked pieces that may make a deathblow
    // and have not made one in this attack, into the attacking player's
    // and the defender's lists. True when either list holds a cell.
    bool find_deathblow_cells(game_state* game);
    // The disruptions and destructions to choose from now, into out
    // (emptied first): the acting player's over the other player's pieces,
    // or, when there are none, the other way round.
    void make_resolution_choices(game_state* game, std::vector<action*>& out);
    // Appends to out the chooser's disruptions, then destructions, of the
    // marked pieces the owner controls that were not disrupted in this pass.
    void make_disrupt_destroy_choices(game_state* game, ::player* chooser, ::player* owner,
                                      std::vector<action*>& out);
    // Some marked piece of either player may make a deathblow.
    bool has_possible_deathblow(game_state* game);
    // Some piece of either player is marked for disruption or destruction.
    bool has_marked_pieces(game_state* game);

private:
    // Scratch lists of the steps, rebuilt at each use: the pieces whose
    // shields or blades are offered, and one piece's abilities.
    std::vector<piece*> assignee_scratch;
    std::vector<activated_ability*> ability_scratch;

    // Appends, journaled, the cells of the player's marked creatures that
    // may make a deathblow to the list, each cell once.
    void add_deathblow_cells(game_state* game, ::player* p, std::vector<zone*>* cells);
    // Appends to alternatives one deathblow per cell, for the player.
    void offer_deathblows(game_state* game, ::player* p, const std::vector<zone*>& cells);

    // Appends to alternatives a pooled activation of the ability, paid from
    // this attack.
    void offer_activation(game_state* game, ::player* chooser, ::player* activating, activated_ability* ability);
};
