/*
 * Loads a single piece from a test data file, puts it on a named cell as silver's and sets up the
 * action phase, so that its activated abilities can be driven through real actions. start() must
 * run before activate, next_offer or take, since it places the piece, renumbers all pieces,
 * optionally binds the abilities, begins listening for events and commits a frame. Tests then
 * activate an ability and step through what is offered: actions that are the only choice are
 * executed automatically, and the first real choice is returned as text to be picked by take().
 */
#include "support/ability_piece_board.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "abilities/framework/activated_ability.h"
#include "actions/action_activate_ability.h"
#include "foundation/name_tables.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "game/zone.h"

namespace {

std::unique_ptr<piece> load_fixture_piece(const std::string& file) {
    init_name_tables();
    // Standard output is captured while parsing and must be empty, so any message printed by the
    // parser fails the test.
    testing::internal::CaptureStdout();
    std::unique_ptr<piece> p(parse_piece_file(std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/" + file));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ("", printed);
    return p;
}

}  // namespace

ability_piece_board::ability_piece_board(const std::string& file)
    : loaded(load_fixture_piece(file)), owner(loaded.get()) {}

void ability_piece_board::start(const std::string& cell, const std::vector<piece*>& locations, bool bind,
                                std::initializer_list<int> recorded_ids) {
    zone* z = g.get_zone_by_name(cell);
    owner->owner = owner->controller = &t.silver;
    owner->zone = z;
    // The piece is inserted at the front of every list, so after the renumbering below it has
    // index 0.
    z->pieces.insert(z->pieces.begin(), owner);
    t.silver.pieces.insert(t.silver.pieces.begin(), owner);
    g.all_pieces.insert(g.all_pieces.begin(), owner);
    for (std::size_t i = 0; i < g.all_pieces.size(); ++i) {
        piece* p = g.all_pieces[i];
        p->index = static_cast<int>(i);
        // Pieces named in locations are marked as non-creatures; every other piece is a creature.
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
    // The committed frame marks the started state, so later records start from here.
    g.commit_frame(nullptr);
}

activated_ability* ability_piece_board::activated_at(std::size_t position) const {
    // at() throws for a position past the piece's abilities instead of reading outside the list.
    return owner->activated_abilities.at(position);
}

int ability_piece_board::activate(activated_ability* ability) {
    action_activate_ability* activation = g.take_pooled<action_activate_ability>();
    activation->init(&t.silver, &t.silver, ability, 0, false, activation_payer());
    return g.execute_action(activation);
}

std::vector<std::string> ability_piece_board::next_offer() {
    // The guard stops after 200 builds, so a chain of single actions that never ends fails the
    // test instead of hanging.
    for (int guard = 0; guard < 200; ++guard) {
        g.build_legal_actions();
        // A build that only stacked queued groups offers them next time.
        if (g.legal_actions.empty() && !g.resolution_stack.empty()) continue;
        // Zero or several actions are a choice for the test, and are returned as their texts.
        if (g.legal_actions.size() != 1) return offered();
        g.execute_action(g.legal_actions.front());
    }
    ADD_FAILURE() << "no end of single actions";
    return {};
}

int ability_piece_board::take(const std::string& text) {
    action* chosen = offered_action(text);
    // On a miss the failure lists every offered text, so a wrong expectation shows what was
    // offered instead.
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
        // Texts must match exactly; the first action with that text is chosen.
        if (a->to_string() == text) return a;
    }
    return nullptr;
}
