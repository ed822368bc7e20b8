#pragma once

#include <string>
#include <vector>

#include "actions/action_attack.h"
#include "journal/events/event_info_declared_attackers.h"

class ability;

// An attack that an ability starts outside a strike: some pieces, or the
// ability's player alone, roll attack dice against given defenders or
// against what stands in the target cell. It announces its attackers,
// counts the dice, rolls them, turns the faces into damage and has the
// damage assigned; no shields, no blades, no deathblows, and the running
// battle is left as it is. Damage it places while no battle runs is handled
// like any damage outside combat.
class action_special_attack : public action_attack {
public:
    static constexpr int class_type_id = 24;

    // The attack's display name, the start of every text it makes.
    std::string text;
    // The declared-attackers notification has been sent (journaled).
    bool declared;

    action_special_attack();

    // Fresh or reused from the pool: plain writes. The source bits are 8
    // without attackers, 4 with them, plus the ability's own bits. With a
    // single attacker its name opens the text ("Name's attack" for an
    // empty text, else "Name: text"); otherwise the text stays as given.
    void init(const std::string& label, ability* source, ::player* chooser, ::player* attacking_player,
              zone* cell, zone* target_cell, int num_attack_dice, const std::vector<piece*>& attackers,
              const std::vector<piece*>& defenders);
    // The same for an attack on one defender by one piece, or, with a null
    // attacker, by the player alone. The one-piece lists are kept with the
    // attack, so that a pooled attack made this way allocates nothing.
    void init_single(const std::string& label, ability* source, ::player* chooser, ::player* attacking_player,
                     zone* cell, zone* target_cell, int num_attack_dice, piece* attacker, piece* defender);

    // Same class, same text, every defender with a namesake among the
    // other's defenders, and the action equality. One way only.
    bool equals(const action& other) const override;
    // What the attack is doing, by state; empty in the states it never
    // enters.
    std::string to_string() const override;

    // First execution: tells of the declared attackers. Second: counts the
    // dice and tells how many, then rolls them, unless an ability that heard
    // the count is to answer it first.
    bool step_start(game_state* game, bool* state_changed, int* next_state, action_group_list& out) override;
    // Rolls the dice the count left, after the abilities that answered it.
    bool step_roll_dice(game_state* game, bool* state_changed, int* next_state, action_group_list& out) override;
    // The damage of the faces as rolled; ends the attack when there is none.
    bool step_count_results(game_state* game, bool* state_changed, int* next_state,
                            action_group_list& out) override;
    // Offers the damage assignments, one choice at a time; ends the attack
    // when none remains.
    bool step_assign_damage(game_state* game, bool* state_changed, int* next_state,
                            action_group_list& out) override;
    // A special attack marks, offers and resolves nothing itself.
    bool step_mark_disrupted_destroyed(game_state* game, bool* state_changed, int* next_state,
                                       action_group_list& out) override;
    bool step_deathblows(game_state* game, bool* state_changed, int* next_state, action_group_list& out) override;
    bool step_resolve_disrupted_destroyed(game_state* game, bool* state_changed, int* next_state,
                                          action_group_list& out) override;

private:
    // Rolls the attack's current number of dice, when it has any.
    void roll_counted_dice(game_state* game);

    // The data of the declared-attackers notification, refilled at each
    // use with its storage kept, so that a pooled attack declares its
    // attackers without allocating.
    event_info_declared_attackers declared_info;
    // The one-piece lists of init_single.
    std::vector<piece*> single_attacker;
    std::vector<piece*> single_defender;
    // Scratch: the dice-count text, rebuilt at each use with its storage
    // kept.
    std::string count_text;
};
