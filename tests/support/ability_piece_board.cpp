#include "support/ability_piece_board.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "abilities/framework/activated_ability.h"
#include "actions/action_special_attack.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "support/piece_file_read.h"
#include "support/search_step.h"
#include "support/state_dump.h"

namespace {

std::unique_ptr<piece> read_board_piece_silently(const std::string& file) {
    std::string printed;
    std::unique_ptr<piece> p = read_ability_piece_quietly(file, &printed);
    EXPECT_EQ("", printed);
    return p;
}

}  // namespace

std::string ability_report_line(int id, const std::string& text, void* data) {
    std::string line = std::to_string(id);
    if (!text.empty()) line += " " + text;
    if (id == EVENT_ID_ABILITY_RESOLVED) {
        const event_info_ability_resolved* info = static_cast<const event_info_ability_resolved*>(data);
        line += " " + std::to_string(info->ability_type_id);
        for (std::size_t i = 0; i < info->targets.size(); ++i)
            line += (i == 0 ? " " : ",") + info->targets[i]->display_name;
    }
    return line;
}

ability_piece_board::ability_piece_board(const std::string& file) : loaded(read_board_piece_silently(file)), owner(loaded.get()) {}

void ability_piece_board::start(const std::string& cell, const std::vector<piece*>& locations, bool bind,
                                std::initializer_list<int> recorded_ids) {
    zone* z = g.get_zone_by_name(cell);
    owner->owner = owner->controller = &t.silver;
    owner->zone = z;
    z->pieces.insert(z->pieces.begin(), owner);
    t.silver.pieces.insert(t.silver.pieces.begin(), owner);
    g.all_pieces.insert(g.all_pieces.begin(), owner);
    for (std::size_t i = 0; i < g.all_pieces.size(); ++i) {
        piece* p = g.all_pieces[i];
        p->index = static_cast<int>(i);
        p->is_creature = std::find(locations.begin(), locations.end(), p) == locations.end();
    }
    for (activated_ability* a : owner->activated_abilities) a->player = &t.silver;
    t.start_action_phase(4);
    g.is_primary = true;
    t.silver.is_human = true;
    t.gold.is_human = true;
    if (bind) {
        for (activated_ability* a : owner->activated_abilities) a->bind(&g, g.all_pieces);
    }
    events.listen(g, recorded_ids);
    g.commit_frame(nullptr);
}

void ability_piece_board::expect_ability_searches_undone_and_allocation_free() {
    const std::size_t count = owner->activated_abilities.size();
    int steps = 0;
    auto step = [this, &steps](std::vector<long>* counts) { search_each_ability((steps++ % 2) == 1, counts); };
    const std::string before = dump_state(g);
    for (int i = 0; i < 4; ++i) {
        step(nullptr);
        EXPECT_EQ(before, dump_state(g)) << i;
    }
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    for (int i = 0; i < 300; ++i) step(nullptr);
    std::vector<long> counts(count, 0);
    for (int i = 0; i < 10; ++i) step(&counts);
    EXPECT_EQ(std::vector<long>(count, 0), counts);
    EXPECT_EQ(before, dump_state(g));
}

activated_ability* ability_piece_board::activated_at(std::size_t position) const {
    return owner->activated_abilities.at(position);
}

int ability_piece_board::activate(activated_ability* ability) { return activate_unpaid(g, &t.silver, ability); }

void ability_piece_board::search_each_ability(bool take_last, std::vector<long>* counts) {
    for (std::size_t i = 0; i < owner->activated_abilities.size(); ++i) {
        activated_ability* a = owner->activated_abilities[i];
        if (counts != nullptr) start_counting_allocations();
        search_step(g, [this, a](game_state&) { return activate(a); }, take_last);
        if (counts != nullptr) (*counts)[i] += stop_counting_allocations();
    }
}

std::vector<std::string> ability_piece_board::next_offer() {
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

int ability_piece_board::take(const std::string& text) {
    action* chosen = offered_action(text);
    if (chosen == nullptr) {
        std::string shown;
        for (const std::string& s : offered()) shown += "\n  " + s;
        ADD_FAILURE() << "not offered: " << text << shown;
        return -1;
    }
    return g.execute_action(chosen);
}

action* ability_piece_board::offered_action(const std::string& text) const {
    for (action* a : g.legal_actions) {
        if (a->to_string() == text) return a;
    }
    return nullptr;
}

std::vector<action_special_attack*> ability_piece_board::offered_attacks() const {
    std::vector<action_special_attack*> attacks;
    for (action* a : g.legal_actions) {
        if (a->type_id == action_special_attack::class_type_id) {
            attacks.push_back(static_cast<action_special_attack*>(a));
        }
    }
    return attacks;
}

std::vector<int> ability_piece_board::heard_ids() const { return events.ids(); }
