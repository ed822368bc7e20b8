/*
 * Builds the Skirmisher fixture and the helpers its tests drive it with. The constructor parses
 * the keyword-attack file, puts the piece first in C3, in Silver's warband and in all_pieces,
 * renumbers every piece, sets stats, gives the abilities to Silver, starts the action phase, types
 * the dice, listens for four event kinds and commits. The accessors pick abilities by file
 * position. bind, activate, next_offer and take move the game on, each through the game's own
 * actions, and the last three helpers read the offer and the recorded events.
 */
#include "skirmisher_board.h"

#include <gtest/gtest.h>

#include "abilities/library/special_attacks/splat.h"
#include "abilities/library/special_attacks/spur_activated.h"
#include "abilities/library/special_attacks/spur_triggered.h"
#include "abilities/library/special_attacks/strikeback.h"
#include "abilities/library/special_attacks/warpstrike_chain_x.h"
#include "abilities/library/special_attacks/warpstrike_deadeye.h"
#include "actions/action_activate_ability.h"
#include "actions/action_special_attack.h"
#include "foundation/name_tables.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"

// The data directory is fixed when the tests are built, through OSKELMOOR_TEST_DATA.
std::string skirmisher_file() {
    return std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/special_attacks/skirmisher.qpd";
}

namespace {

// The name tables are set up before parsing. Anything the loader prints is captured, and the test
// fails unless it printed nothing. The unique_ptr handed back is what keeps the piece alive for
// the whole fixture.
std::unique_ptr<piece> load_skirmisher() {
    init_name_tables();
    testing::internal::CaptureStdout();
    std::unique_ptr<piece> p(parse_piece_file(skirmisher_file()));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ("", printed);
    return p;
}

}  // namespace

// Members are set up in the order they are declared: loaded comes before skirmisher, so
// loaded.get() is ready here. The other pieces are added by their default initializers before this
// body runs.
skirmisher_board::skirmisher_board() : loaded(load_skirmisher()), skirmisher(loaded.get()) {
    // Skirmisher stands first, as the first piece of Silver's warband.
    skirmisher->owner = skirmisher->controller = &t.silver;
    skirmisher->zone = c3;
    // Inserting at the front of each list puts Skirmisher ahead of the pieces already added, so
    // every other piece moves up one place.
    c3->pieces.insert(c3->pieces.begin(), skirmisher);
    t.silver.pieces.insert(t.silver.pieces.begin(), skirmisher);
    g.all_pieces.insert(g.all_pieces.begin(), skirmisher);
    // The indices are set again after the insert. Squire, for example, was at 0 and is now at 1.
    for (std::size_t i = 0; i < g.all_pieces.size(); ++i) {
        piece* p = g.all_pieces[i];
        p->index = static_cast<int>(i);
        p->is_creature = true;
        // Skirmisher keeps the stats from its file; every other piece starts at 1 power, 1 defense
        // and 1 life.
        if (p == skirmisher) continue;
        p->power = 1;
        p->defense = 1;
        p->life = 1;
    }
    // These overrides come after the loop, which would otherwise set them back to 1.
    squire->power = 2;
    scout->power = 4;
    brute->defense = 2;
    brute->life = 2;
    sentry->defense = 3;
    sentry->life = 3;
    // Both lists are set, because the activated and the triggered abilities act for the player
    // each holds.
    for (ability* a : skirmisher->activated_abilities) a->player = &t.silver;
    for (ability* a : skirmisher->triggered_abilities) a->player = &t.silver;

    t.start_action_phase(4);
    g.is_primary = true;
    t.silver.is_human = true;
    t.gold.is_human = true;
    type_dice_by_count([this](int count) { return std::string(static_cast<std::size_t>(count), face); });
    events.listen(g, {EVENT_ID_ABILITY_RESOLVED, EVENT_ID_ABILITY_TRIGGERED, EVENT_ID_ATTACK_DICE_CALCULATED, 2008});
    // The commit comes last, so the committed frame holds the stats, the players and the
    // listeners.
    g.commit_frame(nullptr);
}

// Each accessor uses at, which throws when the file gave fewer abilities, and dynamic_cast, which
// answers nullptr when the ability at that position has another class.
spur_activated* skirmisher_board::spur() {
    return dynamic_cast<spur_activated*>(skirmisher->activated_abilities.at(0));
}
warpstrike_chain_x* skirmisher_board::chain() {
    return dynamic_cast<warpstrike_chain_x*>(skirmisher->activated_abilities.at(1));
}
spur_triggered* skirmisher_board::spur_on_phase() {
    return dynamic_cast<spur_triggered*>(skirmisher->triggered_abilities.at(0));
}
strikeback* skirmisher_board::strike_back() {
    return dynamic_cast<strikeback*>(skirmisher->triggered_abilities.at(1));
}
splat* skirmisher_board::splat_ability() { return dynamic_cast<splat*>(skirmisher->triggered_abilities.at(2)); }
warpstrike_deadeye* skirmisher_board::deadeye() {
    return dynamic_cast<warpstrike_deadeye*>(skirmisher->triggered_abilities.at(3));
}

// Committing after the bind makes the binding part of the committed position.
void skirmisher_board::bind(triggered_ability* ability) {
    ability->bind(&g, g.all_pieces);
    g.commit_frame(nullptr);
}

// The activation comes from the game's pool and runs through execute_action, so it is played like
// any other action; its frame number is passed back as it is.
int skirmisher_board::activate(activated_ability* ability) {
    action_activate_ability* activation = g.take_pooled<action_activate_ability>();
    activation->init(&t.silver, &t.silver, ability, 0, false, activation_payer());
    return g.execute_action(activation);
}

std::vector<std::string> skirmisher_board::next_offer() {
    for (int guard = 0; guard < 200; ++guard) {
        // Each round plays the offer only when it holds exactly one action.
        g.build_legal_actions();
        // A build that only stacked queued groups offers them next time.
        if (g.legal_actions.empty() && !g.resolution_stack.empty()) continue;
        if (g.legal_actions.size() != 1) return offered();
        g.execute_action(g.legal_actions.front());
    }
    // After 200 forced actions the test fails and gets no texts.
    ADD_FAILURE() << "no end of single actions";
    return {};
}

// Offered actions are matched against text by their whole to_string, and the first one that
// matches is executed.
int skirmisher_board::take(const std::string& text) {
    for (action* a : g.legal_actions) {
        if (a->to_string() == text) return g.execute_action(a);
    }
    // When none matches, the failure lists every offered text on an indented line of its own, and
    // -1 stands for no frame.
    std::string shown;
    for (const std::string& s : offered()) shown += "\n  " + s;
    ADD_FAILURE() << "not offered: " << text << shown;
    return -1;
}

std::vector<action_special_attack*> skirmisher_board::offered_attacks() const {
    std::vector<action_special_attack*> attacks;
    for (action* a : g.legal_actions) {
        // Only actions whose type_id is the special attack's class id are kept, so the static_cast
        // below matches their class.
        if (a->type_id == action_special_attack::class_type_id) {
            attacks.push_back(static_cast<action_special_attack*>(a));
        }
    }
    return attacks;
}

std::vector<int> skirmisher_board::heard_ids() const {
    std::vector<int> ids;
    for (const event_recorder::entry& e : events.heard) ids.push_back(e.id);
    return ids;
}

std::vector<std::string> skirmisher_board::dice_counts() const {
    std::vector<std::string> texts;
    // Only dice-count entries are kept, in the order the recorder heard them.
    for (const event_recorder::entry& e : events.heard) {
        if (e.id == EVENT_ID_ATTACK_DICE_CALCULATED) texts.push_back(e.text);
    }
    return texts;
}
