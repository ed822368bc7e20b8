#pragma once

#include <string>
#include <vector>

#include "abilities/framework/triggered_ability.h"
#include "journal/events/event_listener.h"

class action_attack;
class activated_ability;
class calculation;

// "Roll N fewer attack dice to <follow-up>": when its piece is declared as
// an attacker, the ability waits until the attack has counted its dice and
// then offers its player to roll N fewer dice. Accepted, the attack loses N
// dice and the follow-up ability runs at once, unpaid, for the player who
// controlled the piece when the ability triggered; declined, nothing
// happens. N is evaluated when the offer is made; no offer is made when the
// attack has fewer dice than N.
//
// Steps: 1 waiting for the dice count, 2 the offer is due, 3 accepted (the
// follow-up is due), 4 declined.
class fewer_attack_dice_and_activated_ability : public triggered_ability {
public:
    static constexpr int class_type_id = 10519;

    // on_dice_calculated bound to this ability; registered only while the
    // ability waits for the dice count.
    event_listener dice_listener;
    // Gives N. Shared, not owned; without it nothing is offered.
    calculation* num_dice_calculation;
    // The attack whose dice were counted; null until then (journaled).
    action_attack* counted_attack;
    // The ability run after the dice are dropped. Not owned; without it
    // nothing is offered.
    activated_ability* follow_up_ability;
    // N as evaluated for the current offer (journaled).
    int num_fewer_dice;

    fewer_attack_dice_and_activated_ability(piece* owner, calculation* num_dice_calculation,
                                            activated_ability* follow_up_ability, const std::string& desc,
                                            const std::string& desc_long);
    ~fewer_attack_dice_and_activated_ability() override;

    // The accepting choice drops the dice and makes the follow-up due; the
    // decline ends the matter.
    void on_sub_action_done(game_state* game, action* child, bool child_more) override;
    // Binds the follow-up, then listens for the declaration of attackers.
    void bind(game_state* game, const std::vector<piece*>& all_pieces) override;
    // Only a declaration that names the owner among the attackers triggers;
    // the ability then waits instead of resolving.
    bool should_trigger(game_state* game, void* event_data, bool* resolve) override;
    // Back to waiting for the next dice count, listening for it.
    void reset(game_state* game, void* event_data) override;
    bool resolve(game_state* game) override;

    // The listener: the attack has counted its dice, so the offer is due.
    void on_dice_calculated(int event_id, game_state* game, const std::string& text, void* data);

private:
    // The accepting choice's text, rebuilt in place for each offer.
    std::string offer_text;
};
