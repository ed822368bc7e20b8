/*
 * Drives the condition board through the actions of piece abilities. The constructor opens
 * Silver's action phase, turns each ability report into a line of text, records the information,
 * pass and 603 events and commits the start. Tests then activate abilities or start a strike and
 * pick among the legal actions by their text with choose or play. amount hands out fixed
 * calculations that the board deletes when it is destroyed.
 */
#include "support/piece_action_board.h"

#include <gtest/gtest.h>

#include "abilities/framework/activated_ability.h"
#include "actions/action_activate_ability.h"
#include "actions/action_regular_attack.h"
#include "calculations/discrete_value.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"

piece_action_board::piece_action_board() {
    b.t.start_action_phase(4);
    // A report of id 12 with targets A and B becomes "12 A B"; an untargeted one with no targets
    // becomes "12 untargeted".
    report_listener = [this](int, game_state*, const std::string&, void* data) {
        const event_info_ability_resolved* info = static_cast<event_info_ability_resolved*>(data);
        std::string line = std::to_string(info->ability_type_id);
        if (info->untargeted) line += " untargeted";
        for (const piece* p : info->targets) line += " " + p->name;
        reports.push_back(line);
    };
    g.add_event_listener(EVENT_ID_ABILITY_RESOLVED, &report_listener);
    texts.listen(g, {EVENT_ID_INFO, EVENT_ID_PASS_ON_MAY, 603});
    // Committing after the listeners are in place makes the start a frame that tests can undo to.
    g.commit_frame(nullptr);
}

// The board owns every calculation handed out by amount.
piece_action_board::~piece_action_board() {
    for (calculation* c : amounts_) delete c;
}

int piece_action_board::activate(activated_ability* ability) {
    action_activate_ability* activation = g.take_pooled<action_activate_ability>();
    player* side = ability->owner->controller;
    // A default payer means no cost is paid; the frame that execute_action answers is passed on.
    activation->init(side, side, ability, 0, false, activation_payer());
    return g.execute_action(activation);
}

action_regular_attack* piece_action_board::start_combat() {
    action_regular_attack* attack = g.take_pooled<action_regular_attack>();
    // Silver strikes from C3 into C3 with 3 dice, with b.seer in the first piece list and an empty
    // second list. The strike starts before the commit, so the committed frame holds the running
    // combat.
    attack->init(&b.silver, &b.silver, b.at("C3"), b.at("C3"), 3, {b.seer}, {});
    g.start_strike(b.at("C3"), attack);
    g.commit_frame(nullptr);
    return attack;
}

calculation* piece_action_board::amount(int value) {
    amounts_.push_back(new discrete_value(value));
    return amounts_.back();
}

std::vector<std::string> piece_action_board::offered() {
    g.build_legal_actions();
    // A build that only stacked the queued groups offers them at the next.
    if (g.legal_actions.empty() && !g.resolution_stack.empty()) g.build_legal_actions();
    std::vector<std::string> out;
    for (const action* a : g.legal_actions) out.push_back(a->to_string());
    return out;
}

// offered is called for the legal_actions it rebuilds, including the second build for stacked
// groups. When nothing matches, every offer is listed in the failure message.
int piece_action_board::choose(const std::string& text) {
    offered();
    for (action* a : g.legal_actions) {
        if (a->to_string() == text) return g.execute_action(a);
    }
    std::string shown;
    for (const action* a : g.legal_actions) shown += "\n  " + a->to_string();
    ADD_FAILURE() << "not offered: " << text << shown;
    return -1;
}

// The loop stops after 200 actions. A lone offer runs without using the script and is not
// recorded. A real choice is recorded before the script is checked, so running out of script still
// reports the choice it stopped at. When several offers share the scripted text, the last match is
// taken.
std::vector<std::vector<std::string>> piece_action_board::play(std::vector<std::string> script) {
    std::vector<std::vector<std::string>> choices_seen;
    for (int guard = 0; guard < 200; ++guard) {
        std::vector<std::string> texts_now = offered();
        if (texts_now.empty()) break;
        action* chosen = nullptr;
        if (texts_now.size() == 1) {
            chosen = g.legal_actions.front();
        } else {
            choices_seen.push_back(texts_now);
            if (script.empty()) break;
            for (action* a : g.legal_actions) {
                if (a->to_string() == script.front()) chosen = a;
            }
            if (chosen == nullptr) {
                std::string shown;
                for (const std::string& t : texts_now) shown += "\n  " + t;
                ADD_FAILURE() << "not offered: " << script.front() << shown;
                break;
            }
            script.erase(script.begin());
        }
        g.execute_action(chosen);
    }
    return choices_seen;
}
