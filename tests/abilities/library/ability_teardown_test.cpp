// Tearing abilities down: a copy built from its source's record and then
// destroyed leaves the source's conditions and calculations whole and
// answering as before; Legendary keeps its warband rule wherever its piece
// goes and writes nothing when the piece enters or leaves play; and whole
// games of pieces with such abilities end with nothing leaked or freed
// twice (the sanitizers watch every test).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_builders.h"
#include "abilities/catalogue/ability_record.h"
#include "abilities/catalogue/ability_types.h"
#include "abilities/framework/ability.h"
#include "abilities/library/rule_modifiers/legendary.h"
#include "calculations/calculation.h"
#include "conditions/condition.h"
#include "game/ability_load_store.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_ability_resolved.h"
#include "journal/events/event_listener.h"
#include "support/fixture_piece_game.h"
#include "support/random_chooser.h"

namespace ability_teardown_tests {

// All three tests load their warbands from this directory, built from the OSKELMOOR_TEST_DATA
// definition.
const std::string teardown_pieces_dir = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces";

// Scans the type table for the first entry with this id; an id with no entry counts as not cloned,
// so its abilities are skipped.
bool teardown_type_is_cloned(int type_id) {
    for (std::size_t i = 0; i < ability_type_count; ++i) {
        if (ability_type_entries[i].id == type_id) return ability_type_entries[i].use == ability_type_use::cloned;
    }
    return false;
}

// What the record's conditions and calculations say: their descriptions,
// and, for each list of piece conditions, which pieces of the game pass
// every one for the source.
std::vector<std::string> record_answers(game_state* game, const ability_record& record, ability* source) {
    // One line per condition or calculation description, in record order, and for each argument
    // whose name holds "piece_conditions" a further line naming every passing piece in all_pieces
    // order. For example, two conditions where only piece B passes give "name: d1", "name: d2" and
    // "name pass: B". Because the order is fixed, two calls compare element by element, so a
    // condition freed or changed by a copy's teardown shows up as a difference.
    std::vector<std::string> answers;
    for (const ability_argument& argument : record.arguments) {
        if (const condition_list* list = std::get_if<condition_list>(&argument.value)) {
            for (condition* c : *list) answers.push_back(argument.name + ": " + c->get_description());
            // Other condition lists are compared by their descriptions only.
            if (argument.name.find("piece_conditions") == std::string::npos) continue;
            std::string passing = argument.name + " pass:";
            for (piece* p : game->all_pieces)
                if (piece_conditions_met(*list, game, source, p)) passing += " " + p->name;
            answers.push_back(passing);
        } else if (condition* const* single = std::get_if<condition*>(&argument.value)) {
            // A null condition or calculation adds no line, and argument values of any other kind
            // add nothing.
            if (*single != nullptr) answers.push_back(argument.name + ": " + (*single)->get_description());
        } else if (calculation* const* calc = std::get_if<calculation*>(&argument.value)) {
            if (*calc != nullptr) answers.push_back(argument.name + ": " + (*calc)->get_description());
        }
    }
    return answers;
}

TEST(AbilityTeardown, DestroyingACopyLeavesTheSourcesConditionsAndCalculationsAnsweringAsBefore) {
    fixture_piece_game f(teardown_pieces_dir,
                         "Gambit Brute % ZONE_C3\nGambit Herald\nMelee Captain % ZONE_B2\nGloom Caller\n"
                         "Warden % ZONE_B3\nSkin Ripper % ZONE_A1\nDie Raiser\nSpawn Thief\n",
                         "Gambit Shade % ZONE_C4\nGlory Reaver % ZONE_D4\nDread Herald\nMind Seer\n"
                         "Twin Edge % ZONE_E5\nVenom Warden\nTax Two\nFence Keeper\n");
    ASSERT_TRUE(f.ready) << f.message;
    game_state* g = f.game.get();
    std::size_t destroyed = 0;
    // Every ability of every piece is a candidate source, whatever list it sits in.
    for (piece* p : g->all_pieces) {
        std::vector<ability*> sources;
        sources.insert(sources.end(), p->activated_abilities.begin(), p->activated_abilities.end());
        sources.insert(sources.end(), p->triggered_abilities.begin(), p->triggered_abilities.end());
        sources.insert(sources.end(), p->static_abilities.begin(), p->static_abilities.end());
        for (ability* source : sources) {
            // Only cloned types whose piece has a load store can be rebuilt from a record.
            if (!teardown_type_is_cloned(source->type_id) || !p->load_store) continue;
            const ability_record* record = p->load_store->record_of(source);
            const ability_builder* builder = find_ability_builder(source->type_id);
            if (record == nullptr || builder == nullptr) continue;
            // The answers are taken before the copy exists, so any damage the copy's destructor
            // does to shared objects shows in the comparison after the delete.
            const std::vector<std::string> before = record_answers(g, *record, source);
            // The description is held by value, since the source's own field is what is checked
            // afterwards.
            const std::string desc = source->desc;
            std::string refusal;
            // Built for the other side's first piece and never bound: its
            // function objects stay empty.
            ability* copy = (*builder)(*record, g->all_pieces.back(), refusal);
            // A builder that refuses returns null; that source is skipped and not counted.
            if (copy == nullptr) continue;
            delete copy;
            ++destroyed;
            EXPECT_EQ(before, record_answers(g, *record, source)) << desc;
            EXPECT_EQ(desc, source->desc);
        }
    }
    // More than 12 copies must actually be destroyed, so the test cannot pass by skipping every
    // source.
    EXPECT_GT(destroyed, 12u);
}

TEST(AbilityTeardown, LegendaryKeepsItsRuleWhereverItsPieceGoesAndWritesNothingOnEntryOrExit) {
    fixture_piece_game f(teardown_pieces_dir, "Relic Knight\n", "Warden % ZONE_D4\n");
    ASSERT_TRUE(f.ready) << f.message;
    game_state* g = f.game.get();
    piece* knight = f.find("Relic Knight");
    // dynamic_cast gives null when the first static ability is not a legendary, and the assertion
    // then stops the test.
    legendary* rule = dynamic_cast<legendary*>(knight->static_abilities.at(0));
    ASSERT_NE(nullptr, rule);
    // Committing here leaves no setup changes open, so the count taken below compares only what
    // enable and disable add.
    g->commit_frame(nullptr);
    // Each layer's hook pointers are copied as void* so that whole snapshots can be compared with
    // ==.
    const auto registered = [g] {
        std::vector<std::vector<void*>> layers;
        for (const auto& layer : g->warband_mini_limit_modifiers.layers)
            layers.emplace_back(layer.begin(), layer.end());
        return layers;
    };
    const std::vector<std::vector<void*>> at_start = registered();
    // At the start, exactly one hook sits in the replace layer, and it is the rule's own
    // hook_function.
    ASSERT_EQ(1u, at_start[HOOK_LAYER_REPLACE].size());
    EXPECT_EQ(static_cast<void*>(&rule->hook_function), at_start[HOOK_LAYER_REPLACE][0]);

    const std::size_t open = g->open_change_count();
    rule->enable(g, f.at("ZONE_SILVER_RESERVES"), f.at("C3"), true);
    rule->disable(g, f.at("C3"));
    // An unchanged open change count means enable and disable wrote nothing.
    EXPECT_EQ(open, g->open_change_count());

    // The piece goes into play, to the graveyard and to reserves; after each move the
    // registrations must match the starting snapshot layer for layer.
    for (const char* where : {"C3", "ZONE_SILVER_GRAVEYARD", "ZONE_SILVER_RESERVES"}) {
        f.move(knight, where);
        EXPECT_EQ(at_start, registered()) << where;
    }
}

// What resolved in a whole game: the uses of a reaction's nested ability
// and of Rip, counted as the resolution reports come.
struct teardown_resolutions {
    int reactions = 0;
    int rips = 0;
    event_listener listener;
    teardown_resolutions() {
        // The event data is read as a resolution report; a report or source that is null is
        // ignored.
        listener = [this](int, game_state*, const std::string&, void* data) {
            const event_info_ability_resolved* report = static_cast<const event_info_ability_resolved*>(data);
            if (report == nullptr || report->source == nullptr) return;
            const ability* parent = report->source->parent_ability;
            // A reaction is counted by its parent's type, a rip by the source's own type, so one
            // resolution may add to both counters.
            if (parent != nullptr && parent->type_id == ABILITY_TYPE_REACTIVE_ACTIVATED_ABILITY) ++reactions;
            if (report->source->type_id == ABILITY_TYPE_RIP) ++rips;
        };
    }
};

TEST(AbilityTeardown, WholeGamesOfPiecesWithSuchAbilitiesEndCleanly) {
    // Gold's Warden singles out Silver's Reflex Knight, which reacts; in
    // the last game Silver's Skin Ripper rips.
    const std::string silver = "Reflex Knight\nSkin Ripper\nGambit Brute\nRelic Knight\nMelee Captain\n";
    const std::string gold = "Twin Edge\nBlade Brute\nMirror Fiend\nGambit Shade\nGloom Caller\n";
    struct played_case {
        std::string silver;
        std::string gold;
        int seed;
        bool reacts;
        bool rips;
    };
    // Each case gives both warbands, the game's seed, and whether a reaction and a rip must be
    // seen.
    const std::vector<played_case> cases = {
        {silver + "Glory Reaver\n", gold + "Warden\n", 3, true, false},
        {silver + "Glory Reaver\n", gold + "Warden\n", 8, true, false},
        {silver + "Warden\n", gold + "Glory Reaver\n", 18, false, true},
    };
    for (const played_case& c : cases) {
        fixture_piece_game f(teardown_pieces_dir, c.silver, c.gold, c.seed);
        ASSERT_TRUE(f.ready) << f.message;
        game_state* g = f.game.get();
        // Seed s gives choosers 2s+1 and 2s+2, so the two sides draw differently and each case
        // differs: seed 3 gives 7 and 8, seed 18 gives 37 and 38.
        random_chooser silver_chooser(c.seed * 2 + 1);
        random_chooser gold_chooser(c.seed * 2 + 2);
        silver_chooser.avoid_undo = gold_chooser.avoid_undo = true;
        silver_chooser.install(g, g->silver_player);
        gold_chooser.install(g, g->gold_player);
        teardown_resolutions heard;
        // Registered before run_game, so every resolution of the whole game reaches the counters.
        g->add_event_listener(EVENT_ID_ABILITY_RESOLVED, &heard.listener);
        g->run_game();
        EXPECT_TRUE(g->is_game_over()) << c.seed;
        // Only whether any were seen is compared; the counts appear just in the failure message.
        EXPECT_EQ(c.reacts, heard.reactions > 0) << c.seed << ": " << heard.reactions << " reactions";
        EXPECT_EQ(c.rips, heard.rips > 0) << c.seed << ": " << heard.rips << " rips";
    }
}

}  // namespace ability_teardown_tests
