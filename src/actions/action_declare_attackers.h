#pragma once

#include <string>
#include <vector>

#include "actions/action.h"
#include "journal/events/event_info_declared_attackers.h"

class piece;

// One set of attackers offered for a strike or a deathblow. Choosing it
// announces the declaration (EVENT_ID_DECLARED_ATTACKERS); the battle that
// offered it records the attackers when it hears of the choice.
class action_declare_attackers : public action {
public:
    static constexpr int class_type_id = 14;

    // Offered by a strike (true) or by a deathblow (false).
    bool for_strike;
    std::vector<piece*> attackers;
    // For a strike its regular attack, for a deathblow the deathblow; handed
    // on in the announcement.
    action* battle;

    action_declare_attackers();
    // Copies the attackers; no parent (plain writes before the offer).
    void init(::player* chooser, action* battle_action, const std::vector<piece*>& declared, bool strike);
    // Attackers of the same names, then the action equality; the battle and
    // the flag are not compared.
    bool equals(const action& other) const override;
    // "[C3]: Declare Ash (A), Bone (B) as attackers" for a strike,
    // "Declare Ash (A) as an attacker for deathblow" for a deathblow.
    std::string to_string() const override;
    bool execute(game_state* game, action_group_list& out) override;

private:
    // The announcement's data, refilled at each execution so that a warm
    // declaration copies the attackers without allocating; listeners read
    // it only while they are notified.
    event_info_declared_attackers announcement;
};
