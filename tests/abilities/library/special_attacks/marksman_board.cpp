/*
 * Builds the Marksman fixture and the helpers its tests drive it with. The base class loads the
 * marksman file and places the piece; the constructor then sets the stats the tests count dice
 * from, makes every typed die a string of face, and starts the game with Marksman at C3 and three
 * event kinds recorded. The accessors pick abilities by their position in the file. next_attacks
 * plays through forced single actions and stops at the first offer a test has to answer.
 */
#include "marksman_board.h"

#include <gtest/gtest.h>

#include "abilities/library/special_attacks/special_attack_multiple.h"
#include "abilities/library/special_attacks/special_attack_multiple_chosen_cell.h"
#include "abilities/library/special_attacks/special_attack_single_activated.h"
#include "abilities/library/special_attacks/special_attack_single_piece_attribute.h"
#include "abilities/library/special_attacks/special_attack_single_triggered.h"
#include "actions/action_special_attack.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/piece_file_read.h"

// The path is built by ability_piece_path, the helper the base class is also given this relative
// name through.
std::string marksman_file() { return ability_piece_path("special_attacks/marksman.qpd"); }

marksman_board::marksman_board() : ability_piece_board("special_attacks/marksman.qpd") {
    // These overrides come before start, so the committed position already holds them; Recruit's
    // power counts even though it waits in reserves.
    squire->power = 2;
    scout->power = 4;
    recruit->power = 9;
    brute->defense = 2;
    sentry->defense = 3;
    // A roll of count dice types count copies of face, so count 3 with face 'M' gives "MMM". The
    // lambda reads face through this at roll time, so a test that changes face later changes every
    // later roll.
    type_dice_by_count([this](int count) { return std::string(static_cast<std::size_t>(count), face); });
    // Marksman stands first, as the first piece of Silver's warband.
    start("ZONE_C3", {}, false, {EVENT_ID_ABILITY_RESOLVED, EVENT_ID_ATTACK_DICE_CALCULATED, 2008});
}

// Each accessor uses at, which throws when the file gave fewer abilities, and dynamic_cast, which
// answers nullptr when the ability at that position has another class.
special_attack_single_activated* marksman_board::snipe() {
    return dynamic_cast<special_attack_single_activated*>(marksman->activated_abilities.at(0));
}
special_attack_single_activated* marksman_board::challenge() {
    return dynamic_cast<special_attack_single_activated*>(marksman->activated_abilities.at(1));
}
special_attack_single_activated* marksman_board::hex() {
    return dynamic_cast<special_attack_single_activated*>(marksman->activated_abilities.at(2));
}
special_attack_multiple* marksman_board::volley() {
    return dynamic_cast<special_attack_multiple*>(marksman->activated_abilities.at(3));
}
special_attack_single_piece_attribute* marksman_board::measure() {
    return dynamic_cast<special_attack_single_piece_attribute*>(marksman->activated_abilities.at(4));
}
special_attack_multiple_chosen_cell* marksman_board::barrage() {
    return dynamic_cast<special_attack_multiple_chosen_cell*>(marksman->activated_abilities.at(5));
}
special_attack_single_triggered* marksman_board::retort() {
    return dynamic_cast<special_attack_single_triggered*>(marksman->triggered_abilities.at(0));
}

// The guard of 200 rounds stops a game that never stops offering a single action.
std::vector<action_special_attack*> marksman_board::next_attacks() {
    for (int guard = 0; guard < 200; ++guard) {
        g.build_legal_actions();
        // An empty build with groups left on the resolution stack only stacked them, so the next
        // round builds again instead of stopping.
        if (g.legal_actions.empty() && !g.resolution_stack.empty()) continue;
        std::vector<action_special_attack*> attacks = offered_attacks();
        // An attack under way goes on; new ones are offered undeclared.
        const bool fresh = !attacks.empty() && !attacks.front()->declared;
        // Stops at a new, undeclared attack even when it is the only action, so a test can choose
        // it. It also stops at any offer that is not exactly one action; an empty offer answers no
        // attacks.
        if (fresh || g.legal_actions.size() != 1) return attacks;
        g.execute_action(g.legal_actions.front());
    }
    // After 200 forced actions the test fails and gets an empty list.
    ADD_FAILURE() << "no end of single actions";
    return {};
}
