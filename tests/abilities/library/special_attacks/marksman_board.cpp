#include "marksman_board.h"

#include <gtest/gtest.h>

#include "abilities/library/special_attacks/special_attack_multiple.h"
#include "abilities/library/special_attacks/special_attack_multiple_chosen_cell.h"
#include "abilities/library/special_attacks/special_attack_single_activated.h"
#include "abilities/library/special_attacks/special_attack_single_piece_attribute.h"
#include "abilities/library/special_attacks/special_attack_single_triggered.h"
#include "actions/action_activate_ability.h"
#include "actions/action_special_attack.h"
#include "foundation/name_tables.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"

std::string marksman_file() {
    return std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/special_attacks/marksman.qpd";
}

namespace {

std::unique_ptr<piece> load_marksman() {
    init_name_tables();
    testing::internal::CaptureStdout();
    std::unique_ptr<piece> p(parse_piece_file(marksman_file()));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ("", printed);
    return p;
}

}  // namespace

marksman_board::marksman_board() : loaded(load_marksman()), marksman(loaded.get()) {
    // Marksman stands first, as the first piece of Silver's warband.
    marksman->owner = marksman->controller = &t.silver;
    marksman->zone = c3;
    c3->pieces.insert(c3->pieces.begin(), marksman);
    t.silver.pieces.insert(t.silver.pieces.begin(), marksman);
    g.all_pieces.insert(g.all_pieces.begin(), marksman);
    for (std::size_t i = 0; i < g.all_pieces.size(); ++i) {
        g.all_pieces[i]->index = static_cast<int>(i);
        g.all_pieces[i]->is_creature = true;
    }
    squire->power = 2;
    scout->power = 4;
    recruit->power = 9;
    brute->defense = 2;
    sentry->defense = 3;
    for (ability* a : marksman->activated_abilities) a->player = &t.silver;

    t.start_action_phase(4);
    g.is_primary = true;
    t.silver.is_human = true;
    t.gold.is_human = true;
    type_dice_by_count([this](int count) { return std::string(static_cast<std::size_t>(count), face); });
    events.listen(g, {EVENT_ID_ABILITY_RESOLVED, EVENT_ID_ATTACK_DICE_CALCULATED, 2008});
    g.commit_frame(nullptr);
}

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

int marksman_board::activate(activated_ability* ability) {
    action_activate_ability* activation = g.take_pooled<action_activate_ability>();
    activation->init(&t.silver, &t.silver, ability, 0, false, activation_payer());
    return g.execute_action(activation);
}

std::vector<std::string> marksman_board::next_offer() {
    for (int guard = 0; guard < 200; ++guard) {
        g.build_legal_actions();
        // A build that only stacked queued groups offers them next time.
        if (g.legal_actions.empty() && !g.resolution_stack.empty()) continue;
        if (g.legal_actions.size() != 1) return offered();
        g.execute_action(g.legal_actions.front());
    }
    ADD_FAILURE() << "no end of single actions";
    return {};
}

std::vector<action_special_attack*> marksman_board::next_attacks() {
    for (int guard = 0; guard < 200; ++guard) {
        g.build_legal_actions();
        if (g.legal_actions.empty() && !g.resolution_stack.empty()) continue;
        std::vector<action_special_attack*> attacks = offered_attacks();
        // An attack under way goes on; new ones are offered undeclared.
        const bool fresh = !attacks.empty() && !attacks.front()->declared;
        if (fresh || g.legal_actions.size() != 1) return attacks;
        g.execute_action(g.legal_actions.front());
    }
    ADD_FAILURE() << "no end of single actions";
    return {};
}

int marksman_board::take(const std::string& text) {
    action* chosen = offered_action(text);
    if (chosen == nullptr) {
        std::string shown;
        for (const std::string& s : offered()) shown += "\n  " + s;
        ADD_FAILURE() << "not offered: " << text << shown;
        return -1;
    }
    return g.execute_action(chosen);
}

action* marksman_board::offered_action(const std::string& text) const {
    for (action* a : g.legal_actions) {
        if (a->to_string() == text) return a;
    }
    return nullptr;
}

std::vector<action_special_attack*> marksman_board::offered_attacks() const {
    std::vector<action_special_attack*> attacks;
    for (action* a : g.legal_actions) {
        if (a->type_id == action_special_attack::class_type_id) {
            attacks.push_back(static_cast<action_special_attack*>(a));
        }
    }
    return attacks;
}

std::vector<int> marksman_board::heard_ids() const {
    std::vector<int> ids;
    for (const event_recorder::entry& e : events.heard) ids.push_back(e.id);
    return ids;
}
