#pragma once

#include <string>
#include <vector>

#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/triggered_ability.h"
#include "journal/events/event_listener.h"

class action_attack;

// "Reckless Hunger": whenever its creature attacks, its controller may let
// the opponent score conquest points this turn for extra attack dice. The
// ability notices the declaration of attackers, waits for that attack's dice
// to be counted, and only then asks, before the dice are rolled.
//
// Only the attack it noticed counts: the dice count of another attack is not
// answered, a second declaration while it waits registers nothing twice,
// and a combat that ends before its attack was counted takes the waiting
// listeners away.
class reckless_hunger : public triggered_ability {
public:
    static const int class_type_id = ABILITY_TYPE_RECKLESS_HUNGER;

    int conquest;
    int dice;
    // The attack noticed, null when the declaration did not name one (a
    // deathblow's, whose attack is made later): then the next attack counted
    // in the combat is taken. Journaled.
    action_attack* attack;
    // Whether the listeners below are registered (journaled).
    bool waiting;
    // on_attack_dice_calculated and on_combat_ended, bound to this ability.
    event_listener dice_listener;
    event_listener combat_end_listener;

    reckless_hunger(piece* owner, int conquest, int dice);
    ~reckless_hunger() override;

    // A running combat, the owner among the declared attackers; the ability
    // is then neither queued nor resolved yet.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Keeps the attack and waits for its dice count.
    void reset(game_state* game, void* event_data) override;
    // In step 2, offers the bargain and a pass; always false.
    bool resolve(game_state* game) override;
    // An accepted bargain: conquest for the opponent, dice for the attack.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;

    void on_attack_dice_calculated(int event_id, game_state* game, const std::string& text, void* data);
    void on_combat_ended(int event_id, game_state* game, const std::string& text, void* data);

private:
    void stop_waiting(game_state* game);
    std::string offer_text_;
};
