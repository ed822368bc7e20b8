/*
 * Helpers of the fighting fixture. They set the game under way and its turn order, and answer dice
 * rolls through the program-wide roll hook. They also start a Silver strike in C3 and play on from
 * the legal actions by script. play records in first_frame the frame of the first action it
 * executes.
 */
#include "support/combat_board.h"

#include <utility>
#include <vector>

#include "actions/action.h"
#include "actions/action_regular_attack.h"
#include "foundation/dice.h"
#include "game/game_state.h"

combat_board::~combat_board() {
    // The hook is program-wide, so it is cleared only when this fixture set it.
    if (dice_typed_) ui_input_dice_roll_hook = nullptr;
}

void combat_board::start_play() {
    g.is_primary = true;
    g.start_game_done = true;
}

void combat_board::set_turn(player& first, player& second, int phase_id) {
    g.first_player = &first;
    g.second_player = &second;
    t.set_phase(phase_id);
}

void combat_board::type_dice(std::function<std::string()> next_roll) {
    g.typed_dice = true;
    dice_typed_ = true;
    ui_input_dice_roll_hook = [next_roll](game_state*, std::string, const std::vector<std::string>&, int) {
        return next_roll();
    };
}

void combat_board::type_dice_by_count(std::function<std::string(int count)> roll_of) {
    g.typed_dice = true;
    dice_typed_ = true;
    // count is the hook's last argument, passed on to roll_of.
    ui_input_dice_roll_hook = [roll_of](game_state*, std::string, const std::vector<std::string>&, int count) {
        return roll_of(count);
    };
}

action_regular_attack* combat_board::silver_strike(piece* attacker) {
    action_regular_attack* attack = g.take_pooled<action_regular_attack>();
    attack->init(&t.silver, &t.silver, c3, c3, 3, {attacker}, {});
    g.start_strike(c3, attack);
    return attack;
}

std::vector<std::string> combat_board::offered() const {
    std::vector<std::string> texts;
    for (const action* a : g.legal_actions) texts.push_back(a->to_string());
    return texts;
}

std::vector<std::vector<std::string>> combat_board::play(std::vector<std::string> script) {
    std::vector<std::vector<std::string>> choices_seen;
    for (int guard = 0; guard < 200; ++guard) {
        g.build_legal_actions();
        if (g.legal_actions.empty()) break;
        action* chosen = nullptr;
        // A single legal action is taken without consulting the script and without recording an
        // offer.
        if (g.legal_actions.size() == 1) {
            chosen = g.legal_actions.front();
        } else {
            choices_seen.push_back(offered());
            if (script.empty()) break;
            for (action* a : g.legal_actions) {
                // The whole list is scanned, so when two actions share the text the last one is
                // chosen.
                if (a->to_string() == script.front()) chosen = a;
            }
            if (chosen == nullptr) {
                std::string shown;
                for (const action* a : g.legal_actions) shown += "\n  " + a->to_string();
                ADD_FAILURE() << "not offered: " << script.front() << shown;
                break;
            }
            script.erase(script.begin());
        }
        const int frame = g.execute_action(chosen);
        // Set only while still -1, so a later play keeps the frame of the first executed action.
        if (first_frame < 0) first_frame = frame;
    }
    return choices_seen;
}
