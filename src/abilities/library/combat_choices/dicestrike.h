#pragma once

#include <string>
#include <vector>

#include "abilities/framework/triggered_ability.h"
#include "journal/events/event_listener.h"

class action_attack;

// Trades attack dice for a fixed bonus: when its owner is declared as an
// attacker, the ability waits for that attack's number of dice and then
// asks the owner's controller whether to roll N fewer dice. Accepted, the
// attack gains the damage and the blades and loses N dice; declined,
// nothing changes. No question is asked when the attack has fewer than N
// dice.
//
// Steps: 1 waiting for the dice count, 2 the count is known.
class dicestrike : public triggered_ability {
public:
    // listener bound to this ability; registered only while waiting.
    event_listener dice_listener;
    // N, the dice given up.
    int dice;
    int damage;
    int blades;
    // The attack whose dice were counted; null until then (journaled).
    action_attack* attack;

    dicestrike(piece* owner, int dice, int damage, int blades, const std::string& desc,
               const std::string& desc_long);
    ~dicestrike() override;

    // The accepting choice changes the recorded attack; the pass nothing.
    void on_sub_action_done(game_state* game, action* child, bool more) override;
    // Only a declaration naming the owner among the attackers triggers, and
    // then the ability waits instead of resolving.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Back to waiting, listening for the next dice count.
    void reset(game_state* game, void* event_data) override;
    // Offers the question once the count is known.
    bool resolve(game_state* game) override;

    // The attack has set its number of dice: record it and queue the
    // question, then stop listening.
    void listener(int event_id, game_state* game, const std::string& text, void* data);

private:
    // The question's text, rebuilt in place for each offer.
    std::string question;
};
