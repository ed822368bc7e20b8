// The scoring abilities read from their piece files into a set-up game:
// Oskel Lord, Double Stakes, Fluctuate, bonus conquest while conditions
// hold, conquest points now and Thornwarren's spawning. Each use is undone
// exactly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/catalogue/ability_cloning.h"
#include "abilities/catalogue/ability_labels.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/scoring/fluctuate.h"
#include "abilities/library/scoring/thornwarren_ability.h"
#include "actions/action_activate_x_cost_ability.h"
#include "actions/action_destroy.h"
#include "foundation/dice.h"
#include "foundation/enumerations.h"
#include "foundation/rules_config.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "players/spawn_pool.h"
#include "support/event_recorder.h"
#include "support/fixture_piece_game.h"
#include "support/piece_file_read.h"
#include "support/scoring_cells.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "support/temp_file.h"
#include "turns/phase_conquest.h"
#include "turns/phase_sequence.h"

namespace scoring_tests {

// Builds a game from the ability piece files with Silver's list first and Gold's second, where a
// piece with "% ZONE_x" stands in that cell and any other starts in reserves. SetUp enters
// Silver's spawn phase, records info, resolution and victory-point events, then calls settle,
// which dumps the state and opens the frame TearDown undoes to before comparing the dump. Tests
// change state through use, destroy, score_and_end_turn or by executing actions, and read results
// through conquest, the bonus and cell modifier runners, info_lines and next_offer. type_d6 sets a
// global dice hook and primary-game flags that TearDown resets before its undo.
typedef std::vector<std::string> texts;

// Every piece name in the fixture lists is read from this directory.
const std::string scoring_piece_root = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces";

struct Scoring : ::testing::Test {
    fixture_piece_game f{scoring_piece_root,
                         "Stakes Bearer % ZONE_C3\nFluctuating Idol % ZONE_C3\nTribute Banner % ZONE_A5\n"
                         "Oskel Lord Vargo % ZONE_D2\nThornwarren % ZONE_B4\nMurrow Digger\nMurrow Digger\n"
                         "Murrow Sapper\nThorn Grub\nOskel Lord Mire\n",
                         "Stakes Bearer % ZONE_C2\nOskel Lord Mire % ZONE_D4\nThorn Grub % ZONE_E4\n"};
    // A raw view of the game the fixture owns; it stays valid for the fixture's life.
    game_state* g = f.game.get();
    player* silver = g->silver_player;
    player* gold = g->gold_player;
    event_recorder heard;
    std::string before;
    // Stays 0 when settle never ran, for example if loading failed, and TearDown then skips the
    // undo check.
    int frame = 0;

    void SetUp() override {
        ASSERT_TRUE(f.ready) << f.message;
        in_phase(PHASE_ID_SPAWN_P1);
        heard.listen(*g, {EVENT_ID_INFO, EVENT_ID_ABILITY_RESOLVED, EVENT_ID_VICTORY_POINT_AWARDED});
        settle();
    }
    void TearDown() override {
        // The dice hook is a global, so it is cleared here or a later test would still read this
        // test's typed rolls.
        ui_input_dice_roll_hook = nullptr;
        g->is_primary = false;
        if (frame == 0) return;
        // Committing first puts the latest changes into a frame, so the undo can reach back past
        // them to the settled one.
        g->commit_frame(nullptr);
        g->undo_to_frame(frame);
        EXPECT_EQ(before, dump_state(*g));
    }
    // Direct test settings become the state the uses are undone to; the
    // next change opens the frame TearDown undoes.
    void settle() {
        // The first commit closes whatever the test set directly, so the dump and the frame
        // returned by the second commit mark the same state.
        g->commit_frame(nullptr);
        before = dump_state(*g);
        frame = g->commit_frame(nullptr);
    }
    // Sets the phase index directly; this change is not journaled.
    void in_phase(int phase_id) { g->phases->current = g->phases->index_of_phase_id(phase_id); }
    // d6 rolls for abilities come from the list, typed in by a human side
    // (only a game that is not a worker copy reads typed dice).
    void type_d6(player* roller, std::vector<int> rolls) {
        g->is_primary = true;
        roller->is_human = true;
        g->typed_dice = true;
        ui_input_dice_roll_hook = [rolls](game_state*, std::string, const std::vector<std::string>&,
                                          int) mutable {
            // Each roll takes the front of the list, and an empty list gives 6, so with {4} the
            // first roll is 4 and every later one is 6.
            int next = rolls.empty() ? 6 : rolls.front();
            if (!rolls.empty()) rolls.erase(rolls.begin());
            return std::to_string(next);
        };
    }
    // Returns the first ability with that description on the nth piece of that name, or records a
    // failure and returns null.
    activated_ability* activated(const std::string& owner, const std::string& desc, int nth = 0) {
        for (activated_ability* a : f.find(owner, nth)->activated_abilities) {
            if (a->desc == desc) return a;
        }
        ADD_FAILURE() << "no " << desc << " on " << owner;
        return nullptr;
    }
    // Activates the ability for its controller without paying and plays
    // the resolution through, taking the first offer each time.
    void use(activated_ability* a) {
        // The ability's player is set before activation, so its offers go to the owner's
        // controller.
        a->player = a->owner->controller;
        activate_unpaid(*g, a->owner->controller, a);
        play_offers(*g, false);
    }
    std::vector<std::string> info_lines() const {
        std::vector<std::string> out;
        for (const event_recorder::entry& e : heard.heard) {
            if (e.id == EVENT_ID_INFO) out.push_back(e.text);
        }
        return out;
    }
    bool said(const std::string& line) const {
        for (const std::string& text : info_lines()) {
            if (text == line) return true;
        }
        return false;
    }
    // A fresh conquest phase object is used only to count p's current conquest points.
    int conquest(player* p) {
        phase_conquest scoring;
        return scoring.conquest_points(g, p);
    }
    // Scores the turn as the conquest phase does and ends it.
    // The phase is set back afterwards: setting it directly is not
    // journaled.
    void score_and_end_turn() {
        // Building actions and exiting the conquest phase is what scores the turn, and the saved
        // index is put back afterwards.
        const int was = g->phases->current;
        in_phase(PHASE_ID_CONQUEST);
        g->phases->current_phase()->handle(g, PHASE_STEP_BUILD_ACTIONS);
        g->phases->current_phase()->handle(g, PHASE_STEP_EXIT);
        g->phases->current = was;
    }
    // Silver's spawn phase, with the warren's cell among Silver's spawn
    // zones.
    void open_warren_cell() {
        // Setting the players through the journal keeps this change in the undone state.
        g->journal_set_player(&g->first_player, silver);
        g->journal_set_player(&g->second_player, gold);
        g->add_spawn_zone(silver, f.at("B4"));
    }
    // Destroys the piece for the player, as a rule would.
    void destroy(piece* p, player* by) {
        // A pooled destroy action, with the same player both as its actor and as the one credited.
        action_destroy* destruction = g->take_pooled<action_destroy>();
        destruction->init(by, p, by);
        g->execute_action(destruction);
    }
    // The texts of the next offer of the running resolution, the
    // resolution's own step being taken first when it is offered alone.
    texts next_offer(ability* running) {
        // At most five steps: while the running ability is the only legal action it is executed,
        // and the loop stops at the first other choice.
        for (int guard = 0; guard < 5; ++guard) {
            g->build_legal_actions();
            if (g->legal_actions.size() != 1 || g->legal_actions[0] != running) break;
            g->execute_action(g->legal_actions[0]);
        }
        texts out;
        for (const action* o : g->legal_actions) out.push_back(o->to_string());
        return out;
    }
};

TEST_F(Scoring, EachTypeLoadsWithItsLabelAndTheListedOnesAreCopied) {
    piece* bearer = f.find("Stakes Bearer");
    piece* idol = f.find("Fluctuating Idol");
    piece* banner = f.find("Tribute Banner");
    piece* vargo = f.find("Oskel Lord Vargo");
    piece* warren = f.find("Thornwarren");
    ASSERT_EQ(1u, bearer->activated_abilities.size());
    // The first four characters of the label are dropped before comparing the name.
    EXPECT_EQ("Double Stakes", ability_label(bearer->activated_abilities[0], false, false).substr(4));
    ASSERT_EQ(2u, idol->activated_abilities.size());
    EXPECT_EQ("Fluctuate", idol->activated_abilities[0]->desc);
    EXPECT_EQ("Tribute", idol->activated_abilities[1]->desc);
    ASSERT_EQ(1u, idol->triggered_abilities.size());
    EXPECT_EQ("Carrion Tally", idol->triggered_abilities[0]->desc);
    ASSERT_EQ(2u, banner->static_abilities.size());
    EXPECT_EQ("Dread Banner", banner->static_abilities[1]->desc);
    ASSERT_EQ(1u, vargo->triggered_abilities.size());
    EXPECT_EQ("Oskel Lord", vargo->triggered_abilities[0]->get_long_desc());
    EXPECT_EQ("Oskel Lord", ability_label(vargo->triggered_abilities[0], true, false));
    // The ability replaces the unique name its file gave the piece.
    EXPECT_TRUE(vargo->is_unique);
    EXPECT_EQ("Oskel Lord", vargo->unique_name);
    ASSERT_EQ(1u, warren->activated_abilities.size());
    const std::string warren_label = ability_label(warren->activated_abilities[0], true, false);
    // The X-cost label starts with "(X):" and carries the long description.
    EXPECT_EQ(0u, warren_label.find("(X):")) << warren_label;
    EXPECT_NE(std::string::npos, warren_label.find(warren->activated_abilities[0]->desc_long));

    // Only Double Stakes and Tribute are copied here, each onto Vargo, keeping type and long
    // description.
    for (activated_ability* a : {bearer->activated_abilities[0], idol->activated_abilities[1]}) {
        ability* copy = clone_ability(g, a, vargo);
        ASSERT_NE(nullptr, copy) << a->desc;
        EXPECT_EQ(a->type_id, copy->type_id);
        EXPECT_EQ(a->desc_long, copy->desc_long);
    }
}

TEST_F(Scoring, ThornwarrenBuildsWithAnyActivationType) {
    // Each activation type name is written into a piece file and must read back as the matching
    // value.
    const struct {
        const char* name;
        int value;
    } types[] = {
        {"ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT", ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_COMBAT},
        {"ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT", ACTIVATED_ABILITY_ACTIVATION_TYPE_BLADE_NON_COMBAT},
        {"ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN", ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN},
        {"ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE", ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN_VARIABLE},
        {"ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD", ACTIVATED_ABILITY_ACTIVATION_TYPE_SHIELD},
    };
    for (const auto& type : types) {
        SCOPED_TRACE(type.name);
        const temp_file file(
            std::string("<?xml version=\"1.0\" ?><piece><name>Any Warren</name><is_location>true</is_location>"
                        "<spawn_cost>1</spawn_cost><util_name>any_warren</util_name><activated_abilities>"
                        "<activated_ability><type>ABILITY_TYPE_THORNWARREN_ABILITY</type><act_type>") +
                type.name +
                "</act_type><act_cost>ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS</act_cost>"
                "</activated_ability></activated_abilities></piece>",
            ".qpd");
        piece_file_read read = read_piece_file_capturing(file.path());
        ASSERT_NE(nullptr, read.p);
        // An empty printed text means the reader printed no complaint.
        EXPECT_EQ("", read.printed);
        ASSERT_EQ(1u, read.p->activated_abilities.size());
        const activated_ability* a = read.p->activated_abilities[0];
        EXPECT_EQ(ABILITY_TYPE_THORNWARREN_ABILITY, a->type_id);
        EXPECT_EQ(type.value, a->activation_type);
    }
}

TEST_F(Scoring, DestroyingAnOskelLordCostsItsControllerOneVictoryPoint) {
    piece* vargo = f.find("Oskel Lord Vargo");
    piece* mire = f.find("Oskel Lord Mire", 1);
    // Gold starts at 2 victory points and Silver at 0, set before settle so the undo returns to
    // them.
    g->victory_points[1] = 2;
    settle();
    // Another piece's destruction does not trigger it, not even that of a
    // piece of the Lord's own side, while its controller has points to lose.
    destroy(f.find("Thorn Grub", 1), silver);
    play_offers(*g, false);
    EXPECT_EQ(2, g->victory_points[1]);
    EXPECT_EQ(0, g->victory_points[0]);

    // Mire is Gold's, so Gold drops from 2 to 1 and Silver is unchanged.
    destroy(mire, silver);
    play_offers(*g, false);
    EXPECT_EQ(1, g->victory_points[1]);
    EXPECT_EQ(0, g->victory_points[0]);

    // At 0 the controller stays at 0.
    destroy(vargo, gold);
    play_offers(*g, false);
    EXPECT_EQ(0, g->victory_points[0]);
    EXPECT_EQ(1, g->victory_points[1]);
}

TEST_F(Scoring, TwoOskelLordsOfDifferentNamesFallUnderTheUniqueRule) {
    piece* mire = f.find("Oskel Lord Mire");
    ASSERT_EQ(silver, mire->controller);
    // Silver's reserve Mire enters the board while Vargo stands, and the shared unique name "Oskel
    // Lord" puts the pair under the unique rule.
    f.move(mire, "ZONE_A4");
    EXPECT_TRUE(g->unique_conflict_pending);
    g->build_legal_actions();
    texts offered;
    for (const action* a : g->legal_actions) offered.push_back(a->to_string());
    ASSERT_EQ(2u, offered.size());
    EXPECT_NE(std::string::npos, offered[0].find("Oskel Lord"));
    EXPECT_NE(std::string::npos, offered[1].find("Oskel Lord"));
}

TEST_F(Scoring, DoubleStakesPaysTheTurnsWinnerExactlyTwoOnceWhateverTheRules) {
    struct case_row {
        int rules_points;
        bool silver_wins;
        int silver_points;
        int gold_points;
    };
    // The rules value is global, so it is saved and restored around the rows.
    const int saved = victory_for_won_turn;
    // Rows: the rules pay 1 or 3 and Silver wins, and either way Double Stakes gives Silver
    // exactly 2; in a tie nobody scores.
    for (const case_row& row : {case_row{1, true, 2, 0}, case_row{3, true, 2, 0}, case_row{3, false, 0, 0}}) {
        victory_for_won_turn = row.rules_points;
        // Each row starts from its own frame and is undone to it, checked against the settled
        // dump, before the next row.
        const int start = g->commit_frame(nullptr);
        heard.heard.clear();
        piece* bearer = f.find("Stakes Bearer");
        use(activated(bearer->name, "Double Stakes"));
        // The bearer ends out of play, and the turn's Double Stakes counter reads 1.
        EXPECT_EQ(g->silver_out_of_play, bearer->zone);
        EXPECT_EQ(1, g->ability_values[ABILITY_TYPE_DOUBLE_STAKES]);
        if (row.silver_wins) {
            g->add_bonus_conquest(silver, 10);
        } else {
            // A tie: the bonus makes up the difference on the board.
            g->add_bonus_conquest(gold, conquest(silver) - conquest(gold));
        }
        score_and_end_turn();
        EXPECT_EQ(row.silver_points, g->victory_points[0]) << row.rules_points;
        EXPECT_EQ(row.gold_points, g->victory_points[1]);
        // Both sides' Double Stakes answer, each with its own line.
        int stakes_lines = 0;
        for (const std::string& line : info_lines()) {
            if (line == "Double Stakes: Silver awarded 2 victory points") ++stakes_lines;
        }
        // Silver's bearer in C3 and Gold's in C2 each answer with the same line.
        EXPECT_EQ(row.silver_wins ? 2 : 0, stakes_lines);
        EXPECT_EQ(0, g->ability_values[ABILITY_TYPE_DOUBLE_STAKES]);

        // The next turn pays the rules value again.
        g->add_bonus_conquest(silver, 10);
        score_and_end_turn();
        // The next won turn adds the rules value: for the first row, 2 plus 1 makes 3.
        EXPECT_EQ(row.silver_points + row.rules_points, g->victory_points[0]);
        g->commit_frame(nullptr);
        g->undo_to_frame(start);
        EXPECT_EQ(before, dump_state(*g));
    }
    victory_for_won_turn = saved;
}

TEST_F(Scoring, FluctuateSetsTheOwnersCellForTheTurnForThoseItScoresFor) {
    zone* c3 = f.at("C3");
    // C3 scores for Silver only.
    set_rules_scoring_cell(*g, c3, 0);
    set_rules_scoring_cell(*g, c3, 1, false);
    settle();
    const int gold_value = cell_rules[c3->id - ZONE_A1].conquest_value[1];
    type_d6(silver, {4});
    use(activated("Fluctuating Idol", "Fluctuate"));
    EXPECT_TRUE(said("Fluctuate: Cell C3 is now worth 4 conquest points if a scoring cell for either player"));
    EXPECT_EQ(4, run_cell_conquest_modifiers(g->cell_conquest_modifiers, g, c3, silver));
    // Gold's value is untouched because C3 is not Gold's scoring cell.
    EXPECT_EQ(gold_value, run_cell_conquest_modifiers(g->cell_conquest_modifiers, g, c3, gold));

    // A second roll in the same cell replaces the first; the owner leaving
    // play keeps the value.
    type_d6(silver, {1});
    // The new roll of 1 replaces the earlier 4.
    use(activated("Fluctuating Idol", "Fluctuate"));
    f.move(f.find("Fluctuating Idol"), "ZONE_SILVER_RESERVES");
    EXPECT_EQ(1, run_cell_conquest_modifiers(g->cell_conquest_modifiers, g, c3, silver));

    // The turn's end clears all 25 values.
    score_and_end_turn();
    // Every counter is reset to -1, and afterwards Silver's value falls back to the rules value.
    for (const auto& value : g->custom_counters[fluctuate::class_type_id]) EXPECT_EQ(-1, value.second);
    EXPECT_EQ(25u, g->custom_counters[fluctuate::class_type_id].size());
    EXPECT_EQ(cell_rules[c3->id - ZONE_A1].conquest_value[0],
              run_cell_conquest_modifiers(g->cell_conquest_modifiers, g, c3, silver));
}

TEST_F(Scoring, FluctuateHasNoTargetOutsideAScoringCell) {
    fluctuate* a = static_cast<fluctuate*>(activated("Fluctuating Idol", "Fluctuate"));
    zone* c3 = f.at("C3");
    set_rules_scoring_cell(*g, c3, 0, false);
    set_rules_scoring_cell(*g, c3, 1);
    // True while C3 scores for Gold alone, false once it scores for neither side.
    EXPECT_TRUE(a->has_valid_target(g));
    set_rules_scoring_cell(*g, c3, 1, false);
    EXPECT_FALSE(a->has_valid_target(g));
    // Restored before settle, so these settings form the baseline TearDown returns to.
    set_rules_scoring_cell(*g, c3, 0);
    settle();
}

TEST_F(Scoring, ConquestPointsNowCountInThisTurnsConquestOnly) {
    const int silver_before = conquest(silver);
    // Each Tribute adds 3: the first use gives 3 more and the second 6.
    use(activated("Fluctuating Idol", "Tribute"));
    EXPECT_EQ(silver_before + 3, conquest(silver));
    use(activated("Fluctuating Idol", "Tribute"));
    EXPECT_EQ(silver_before + 6, conquest(silver));
    int resolved = 0;
    // Counts the resolution reports so that each use is seen to report exactly once.
    for (const event_recorder::entry& e : heard.heard) resolved += e.id == EVENT_ID_ABILITY_RESOLVED;
    EXPECT_EQ(2, resolved);

    // The triggered form scores 1 for each destroyed piece, without a
    // resolution report.
    heard.heard.clear();
    // Silver's Stakes Bearer, destroyed for Gold, raises Silver's total from 6 to 7 more.
    destroy(f.find("Stakes Bearer"), gold);
    play_offers(*g, false);
    EXPECT_EQ(silver_before + 7, conquest(silver));
    for (const event_recorder::entry& e : heard.heard) EXPECT_NE(EVENT_ID_ABILITY_RESOLVED, e.id);

    // The next turn starts without them.
    g->start_turn();
    EXPECT_EQ(silver_before, conquest(silver));
}

TEST_F(Scoring, BonusConquestFollowsTheConditionsAndTheOwnerInPlay) {
    piece* banner = f.find("Tribute Banner");
    zone* a5 = f.at("A5");
    set_rules_scoring_cell(*g, a5, 0);
    settle();
    // Bases are read after settle, so the checks below measure only the banner's modifiers.
    const int silver_base = g->bonus_conquest[0];
    const int gold_base = g->bonus_conquest[1];
    // In a scoring cell: +2 for the controller; the opponent always -1.
    EXPECT_EQ(silver_base + 2, run_bonus_conquest_modifiers(g->bonus_conquest_modifiers, g, silver));
    EXPECT_EQ(gold_base - 1, run_bonus_conquest_modifiers(g->bonus_conquest_modifiers, g, gold));
    // Out of a scoring cell the controller's bonus is gone at once.
    set_rules_scoring_cell(*g, a5, 0, false);
    EXPECT_EQ(silver_base, run_bonus_conquest_modifiers(g->bonus_conquest_modifiers, g, silver));
    set_rules_scoring_cell(*g, a5, 0);
    // Off the board, both are gone.
    f.move(banner, "ZONE_SILVER_RESERVES");
    EXPECT_EQ(silver_base, run_bonus_conquest_modifiers(g->bonus_conquest_modifiers, g, silver));
    EXPECT_EQ(gold_base, run_bonus_conquest_modifiers(g->bonus_conquest_modifiers, g, gold));
}

TEST_F(Scoring, ThornwarrenSpawnsUpToXMurrowPiecesIntoItsCell) {
    piece* warren = f.find("Thornwarren");
    thornwarren_ability* a = static_cast<thornwarren_ability*>(warren->activated_abilities[0]);
    a->player = silver;
    EXPECT_TRUE(a->has_valid_target(g));
    // Ten spawn points and B4 as a spawn zone let the warren spawn.
    silver->spawn_pool->add_points(g, 10, false);
    open_warren_cell();
    settle();
    action_activate_x_cost_ability* activation = g->take_pooled<action_activate_x_cost_ability>();
    activation->init(silver, a, 0, 2, 0, 0, nullptr);
    // This activation sets remaining to 2 and the spawn cell to the warren's own cell.
    g->execute_action(activation);
    EXPECT_EQ(2, a->remaining);
    EXPECT_EQ(warren->zone, a->spawn_cell);

    const std::string pass = "Pass on Thornwarren (E)'s \"may\" ability 'Thornwarren'";
    // One option per name, in name order, and the pass.
    EXPECT_EQ((texts{"Spawn Murrow Digger (F) in [B4]", "Spawn Murrow Sapper (H) in [B4]", pass}), next_offer(a));
    g->execute_action(g->legal_actions[0]);
    // The second step offers the other Digger.
    EXPECT_EQ((texts{"Spawn Murrow Digger (G) in [B4]", "Spawn Murrow Sapper (H) in [B4]", pass}), next_offer(a));
    // Index 1 is the Sapper; the second spawn uses up remaining and finishes the ability.
    g->execute_action(g->legal_actions[1]);
    EXPECT_EQ(0, a->remaining);
    EXPECT_EQ(thornwarren_ability::finished_step, a->state);
    play_offers(*g, false);
    EXPECT_EQ(warren->zone, f.find("Murrow Digger")->zone);
    EXPECT_EQ(warren->zone, f.find("Murrow Sapper")->zone);
    // The second Digger and the Grub stay in reserves.
    EXPECT_EQ(g->silver_reserves, f.find("Murrow Digger", 1)->zone);
    EXPECT_EQ(g->silver_reserves, f.find("Thorn Grub")->zone);
}

// An activation that pays no X allows one spawn.
TEST_F(Scoring, ThornwarrenWithAFixedCostSpawnsOnce) {
    piece* warren = f.find("Thornwarren");
    thornwarren_ability* a = static_cast<thornwarren_ability*>(warren->activated_abilities[0]);
    // A fixed spawn cost instead of an X cost, activated unpaid below.
    a->activation_type = ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN;
    a->player = silver;
    silver->spawn_pool->add_points(g, 10, false);
    open_warren_cell();
    settle();
    activate_unpaid(*g, silver, a);
    EXPECT_EQ(1, a->remaining);
    EXPECT_EQ(warren->zone, a->spawn_cell);
    const texts first = next_offer(a);
    // Two spawn offers and the pass.
    ASSERT_EQ(3u, first.size());
    EXPECT_EQ("Spawn Murrow Digger (F) in [B4]", first[0]);
    g->execute_action(g->legal_actions[0]);
    EXPECT_EQ(0, a->remaining);
    EXPECT_EQ(thornwarren_ability::finished_step, a->state);
    play_offers(*g, false);
    EXPECT_EQ(warren->zone, f.find("Murrow Digger")->zone);
    EXPECT_EQ(g->silver_reserves, f.find("Murrow Digger", 1)->zone);
    EXPECT_EQ(g->silver_reserves, f.find("Murrow Sapper")->zone);
}

TEST_F(Scoring, ThornwarrenEndsOnAPassOrWhenNothingQualifies) {
    piece* warren = f.find("Thornwarren");
    thornwarren_ability* a = static_cast<thornwarren_ability*>(warren->activated_abilities[0]);
    a->player = silver;
    silver->spawn_pool->add_points(g, 10, false);
    open_warren_cell();
    settle();
    action_activate_x_cost_ability* activation = g->take_pooled<action_activate_x_cost_ability>();
    activation->init(silver, a, 0, 3, 0, 0, nullptr);
    g->execute_action(activation);
    next_offer(a);
    // The last offer is the pass, which ends the ability at once with nothing spawned.
    g->execute_action(g->legal_actions.back());
    EXPECT_EQ(thornwarren_ability::finished_step, a->state);
    play_offers(*g, false);
    EXPECT_EQ(g->silver_reserves, f.find("Murrow Digger")->zone);

    // With no spawn points nothing qualifies: no offer, not even the pass.
    silver->spawn_pool->clear(g);
    a->pending_actions.clear();
    a->reset(g);
    EXPECT_FALSE(a->resolve(g));
    EXPECT_TRUE(a->pending_actions.empty());
}

}  // namespace scoring_tests
