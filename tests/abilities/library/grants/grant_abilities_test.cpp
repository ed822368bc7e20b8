// The abilities that give pieces aspects, another ability or a lineage while
// their owner is in play, and the one that takes abilities away, read from
// their piece files into set-up games. Each use is undone exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "abilities/catalogue/ability_clone_store.h"
#include "abilities/catalogue/ability_labels.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "abilities/library/grants/gain_aspects.h"
#include "abilities/library/grants/grant_ability.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/aspect_question_pass.h"
#include "journal/hooks/list_hook_runners.h"
#include "journal/hooks/value_hook_runners.h"
#include "players/player.h"
#include "support/allocation_counter.h"
#include "support/event_recorder.h"
#include "support/fixture_piece_game.h"
#include "support/piece_file_read.h"
#include "support/search_step.h"
#include "support/state_dump.h"
#include "support/temp_file.h"

namespace grant_tests {

typedef std::vector<int> ints;

const std::string grant_piece_root = std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces";

// One game of the test pieces; every change the test makes after set-up is
// undone at the end and must leave the state as set up.
struct GrantGame {
    fixture_piece_game f;
    game_state* g;
    std::string before;
    int frame;

    GrantGame(const std::string& silver, const std::string& gold)
        : f(grant_piece_root, silver, gold), g(f.game.get()), frame(0) {
        EXPECT_TRUE(f.ready) << f.message;
        g->commit_frame(nullptr);
        before = dump_state(*g);
        frame = g->commit_frame(nullptr);
    }
    ~GrantGame() {
        g->commit_frame(nullptr);
        g->undo_to_frame(frame);
        EXPECT_EQ(before, dump_state(*g));
    }

    piece* find(const std::string& name, int nth = 0) { return f.find(name, nth); }
    void move(piece* p, const std::string& zone) { f.move(p, zone); }

    ints aspects(piece* p) {
        ints out;
        run_aspect_modifiers(g->aspect_modifiers, g, p, out);
        return out;
    }
    ints lineages(piece* p) { return run_lineage_modifiers(g->lineage_modifiers, g, p); }
    int power(piece* p) { return run_power_modifiers(g->power_modifiers, g, p); }
    std::vector<static_ability*> statics(piece* p) {
        std::vector<static_ability*> out;
        run_static_abilities_modifiers(g->static_abilities_modifiers, g, p, out);
        return out;
    }
    std::vector<activated_ability*> activateds(piece* p) {
        std::vector<activated_ability*> out;
        run_activated_abilities_modifiers(g->activated_abilities_modifiers, g, p, out);
        return out;
    }
    std::vector<triggered_ability*> triggereds(piece* p) {
        std::vector<triggered_ability*> out;
        run_triggered_abilities_modifiers(g->triggered_abilities_modifiers, g, p, out);
        return out;
    }
};

template <typename List>
std::vector<std::string> descs(const List& abilities) {
    std::vector<std::string> out;
    for (const ability* a : abilities) out.push_back(a->desc);
    return out;
}

TEST(GrantAbilities, EachTypeLoadsWithItsLongLabel) {
    GrantGame game("Echo Seer\nValor Herald\nKessel Warden\nWar Standard\nHollow Silencer\n", "Mad Hermit\n");
    const struct {
        const char* piece;
        int type_id;
        const char* label;
    } cases[] = {
        {"Echo Seer", 10623,
         "Echoes - While a location is in play, every miniature has the aspects of the locations."},
        {"Valor Herald", 10631, "Herald's Call - Every miniature has the aspects of Mad Hermit, and Valor with them."},
        {"Kessel Warden", 10614, "Kessel Oath - Every creature is a Kessel."},
        {"War Standard", 10615, "Standard - Allied creatures have 'Might - This miniature has +1 power.'"},
        {"Hollow Silencer", 11108, "Hollow - This miniature has no static abilities."},
    };
    for (const auto& c : cases) {
        piece* p = game.find(c.piece);
        ASSERT_NE(nullptr, p);
        ASSERT_FALSE(p->static_abilities.empty()) << c.piece;
        static_ability* a = p->static_abilities[0];
        EXPECT_EQ(c.type_id, a->type_id) << c.piece;
        EXPECT_EQ(c.label, ability_label(a, true, false)) << c.piece;
    }
    // The grant holds the granted ability, which is not one of the piece's
    // own.
    grant_ability* standard = static_cast<grant_ability*>(game.find("War Standard")->static_abilities[0]);
    ASSERT_NE(nullptr, standard->prototype);
    EXPECT_EQ("Might", standard->prototype->desc);
    EXPECT_EQ(standard, standard->prototype->parent_ability);
    EXPECT_EQ(1u, game.find("War Standard")->static_abilities.size());
}

TEST(GrantAbilities, AGrantOfAnAbilityThatCannotBeCopiedIsSkipped) {
    const temp_file file(
        "<?xml version=\"1.0\" ?><piece><name>Bad Standard</name><spawn_cost>1</spawn_cost>"
        "<util_name>bad_standard</util_name><static_abilities><static_ability>"
        "<type>ABILITY_TYPE_GRANT_ABILITY</type><desc>D</desc><desc_long>L</desc_long>"
        "<ability><type>ABILITY_TYPE_FADE</type></ability>"
        "</static_ability></static_abilities></piece>",
        ".qpd");
    piece_file_read read = read_piece_file_capturing(file.path());
    ASSERT_NE(nullptr, read.p);
    EXPECT_TRUE(read.p->static_abilities.empty());
    EXPECT_NE(std::string::npos, read.printed.find("nested ability missing or unusable, ability skipped"))
        << read.printed;
}

TEST(GrantAbilities, EveryPieceAskedShowsTheSelectedPiecesAspects) {
    GrantGame game("Echo Seer % ZONE_C3\nFear Obelisk\nMad Hermit % ZONE_B2\n", "Valor Herald\nKessel Scout\n");
    piece* obelisk = game.find("Fear Obelisk");
    piece* hermit = game.find("Mad Hermit");
    piece* scout = game.find("Kessel Scout");
    piece* herald = game.find("Valor Herald");
    // No location in play: the enabling test fails and nothing changes.
    EXPECT_EQ(ints({ASPECT_MADNESS}), game.aspects(hermit));
    EXPECT_EQ(ints({}), game.aspects(scout));

    game.move(obelisk, "C2");
    // Friend or foe, on the board or not: the location's Fear, once.
    EXPECT_EQ(ints({ASPECT_MADNESS, ASPECT_FEAR}), game.aspects(hermit));
    EXPECT_EQ(ints({ASPECT_FEAR}), game.aspects(scout));
    EXPECT_EQ(ints({ASPECT_FEAR}), game.aspects(obelisk));

    // The fixed grant adds the hermit's aspects and Valor for everyone; the
    // seer's computation of the location's aspects hears the herald.
    game.move(herald, "D4");
    EXPECT_EQ(ints({ASPECT_MADNESS, ASPECT_FEAR, ASPECT_VALOR}), game.aspects(hermit));
    EXPECT_EQ(ints({ASPECT_FEAR, ASPECT_MADNESS, ASPECT_VALOR}), game.aspects(scout));

    // The seer leaves play: its hook is gone.
    game.move(game.find("Echo Seer"), "ZONE_SILVER_RESERVES");
    EXPECT_EQ(ints({ASPECT_MADNESS, ASPECT_VALOR}), game.aspects(hermit));
    game.move(herald, "ZONE_GOLD_RESERVES");
    EXPECT_EQ(ints({ASPECT_MADNESS}), game.aspects(hermit));
    EXPECT_EQ(ints({}), game.aspects(scout));
}

TEST(GrantAbilities, TwoAspectGrantsAnswerInsideEachOthersComputationOnly) {
    GrantGame game("Mirror Twin Dawn % ZONE_C3\nMirror Twin Dusk % ZONE_C4\nKessel Scout\n", "Mad Hermit\n");
    piece* dawn = game.find("Mirror Twin Dawn");
    piece* dusk = game.find("Mirror Twin Dusk");
    // Each twin's own aspect first, then the other's, found through the
    // other's grant; neither grant feeds its own computation.
    EXPECT_EQ(ints({ASPECT_VALOR, ASPECT_PASSION}), game.aspects(dawn));
    EXPECT_EQ(ints({ASPECT_PASSION, ASPECT_VALOR}), game.aspects(dusk));
    EXPECT_EQ(ints({ASPECT_PASSION, ASPECT_VALOR}), game.aspects(game.find("Kessel Scout")));
    EXPECT_EQ(ints({ASPECT_MADNESS, ASPECT_PASSION, ASPECT_VALOR}), game.aspects(game.find("Mad Hermit")));
    // Neither guard is left set between questions.
    for (piece* twin : {dawn, dusk}) {
        ASSERT_FALSE(twin->static_abilities.empty());
        EXPECT_FALSE(static_cast<gain_aspects*>(twin->static_abilities[0])->evaluating);
    }
}

// Within a pass of aspect questions each grant computes its answer once
// and gives it again; every piece still shows what it shows when asked
// alone, the twins' answers inside each other's computation included. A
// later pass, after the game changed, computes afresh.
TEST(GrantAbilities, AspectGrantsAnswerAPassOfQuestionsAsTheyAnswerEachQuestionAlone) {
    GrantGame game("Mirror Twin Dawn % ZONE_C3\nMirror Twin Dusk % ZONE_C4\nKessel Scout % ZONE_B2\n",
                   "Mad Hermit % ZONE_D2\n");
    const std::vector<piece*> asked = {game.find("Mirror Twin Dawn"), game.find("Mirror Twin Dusk"),
                                       game.find("Kessel Scout"), game.find("Mad Hermit")};
    auto ask_alone = [&]() {
        std::vector<ints> answers;
        for (piece* p : asked) answers.push_back(game.aspects(p));
        return answers;
    };
    auto ask_in_a_pass = [&]() {
        const aspect_question_pass pass(game.g);
        std::vector<ints> answers;
        for (int round = 0; round < 2; ++round) {
            answers.clear();
            for (piece* p : asked) answers.push_back(game.aspects(p));
        }
        return answers;
    };

    const std::vector<ints> before = ask_alone();
    EXPECT_EQ(before, ask_in_a_pass());

    game.move(asked[1], "ZONE_SILVER_RESERVES");
    const std::vector<ints> after = ask_alone();
    EXPECT_NE(before, after);
    EXPECT_EQ(after, ask_in_a_pass());
    EXPECT_EQ(after, ask_alone());
}

TEST(GrantAbilities, AGrantedLineageIsShownOnceAndFollowsTheOwnerInPlay) {
    GrantGame game("Kessel Warden % ZONE_C3\nKessel Scout % ZONE_C2\nFear Obelisk % ZONE_B2\nOrvith Herald\n",
                   "Mad Hermit\nThorn Grub\n");
    piece* scout = game.find("Kessel Scout");
    piece* hermit = game.find("Mad Hermit");
    piece* grub = game.find("Thorn Grub");
    piece* obelisk = game.find("Fear Obelisk");
    EXPECT_EQ(ints({LINEAGE_KESSEL}), game.lineages(scout));
    EXPECT_TRUE(game.g->piece_has_lineage(hermit, LINEAGE_KESSEL));
    EXPECT_FALSE(game.g->piece_has_lineage(obelisk, LINEAGE_KESSEL));

    // A grant whose own condition asks the lineage it gives is answered
    // without it: every piece that is not an Orvith on its own becomes one,
    // behind the Kessel grant; the grub keeps a single Orvith.
    game.move(game.find("Orvith Herald"), "D4");
    const ints hermit_lineages = game.lineages(hermit);
    ASSERT_EQ(2, std::count(hermit_lineages.begin(), hermit_lineages.end(), LINEAGE_KESSEL) +
                     std::count(hermit_lineages.begin(), hermit_lineages.end(), LINEAGE_ORVITH));
    EXPECT_LT(std::find(hermit_lineages.begin(), hermit_lineages.end(), LINEAGE_KESSEL),
              std::find(hermit_lineages.begin(), hermit_lineages.end(), LINEAGE_ORVITH));
    const ints grub_lineages = game.lineages(grub);
    EXPECT_EQ(1, std::count(grub_lineages.begin(), grub_lineages.end(), LINEAGE_ORVITH));
    EXPECT_TRUE(game.g->piece_has_lineage(obelisk, LINEAGE_ORVITH));

    game.move(game.find("Kessel Warden"), "ZONE_SILVER_RESERVES");
    EXPECT_FALSE(game.g->piece_has_lineage(hermit, LINEAGE_KESSEL));
    EXPECT_TRUE(game.g->piece_has_lineage(scout, LINEAGE_KESSEL));
    game.move(game.find("Orvith Herald"), "ZONE_SILVER_RESERVES");
    EXPECT_EQ(ints({LINEAGE_KESSEL}), game.lineages(scout));
    EXPECT_FALSE(game.g->piece_has_lineage(hermit, LINEAGE_ORVITH));
}

TEST(GrantAbilities, AGrantedStaticAbilityIsACopyPerPieceThatActsForItsHolder) {
    GrantGame game("War Standard % ZONE_C3\nMad Hermit % ZONE_C2\nFear Obelisk % ZONE_B2\n",
                   "Kessel Scout % ZONE_D2\n");
    game_state* g = game.g;
    piece* standard_piece = game.find("War Standard");
    piece* hermit = game.find("Mad Hermit");
    piece* scout = game.find("Kessel Scout");
    grant_ability* standard = static_cast<grant_ability*>(standard_piece->static_abilities[0]);

    // One copy per piece of the game, at its index, owned by it.
    ASSERT_EQ(g->all_pieces.size(), standard->static_copies.size());
    EXPECT_TRUE(standard->activated_copies.empty());
    EXPECT_TRUE(standard->triggered_copies.empty());
    for (std::size_t i = 0; i < g->all_pieces.size(); ++i) {
        static_ability* copy = standard->static_copies[i];
        ASSERT_NE(nullptr, copy);
        EXPECT_EQ(g->all_pieces[i], copy->owner);
        EXPECT_TRUE(copy->is_copy);
        EXPECT_EQ(standard, copy->parent_ability);
    }

    // Only the allied creature holds its copy, which works for it alone.
    static_ability* hermit_copy = standard->static_copies[static_cast<std::size_t>(hermit->index)];
    EXPECT_EQ(std::vector<std::string>({"Might"}), descs(game.statics(hermit)));
    EXPECT_EQ(hermit_copy, game.statics(hermit)[0]);
    EXPECT_TRUE(game.statics(scout).empty());
    EXPECT_EQ(std::vector<std::string>({"Standard"}), descs(game.statics(standard_piece)));
    EXPECT_EQ(2, game.power(hermit));
    EXPECT_EQ(1, game.power(scout));
    EXPECT_EQ(hermit->controller, hermit_copy->player);

    // Questions make no ability and, once warm, allocate nothing.
    const std::size_t copies = g->clone_store->copy_count();
    std::vector<static_ability*> out;
    out.reserve(16);
    auto ask = [&] {
        out.clear();
        run_static_abilities_modifiers(g->static_abilities_modifiers, g, hermit, out);
        run_power_modifiers(g->power_modifiers, g, hermit);
    };
    if (allocation_counting_available()) {
        for (int i = 0; i < 30; ++i) ask();
        start_counting_allocations();
        for (int i = 0; i < 10000; ++i) ask();
        EXPECT_EQ(0, stop_counting_allocations());
    } else {
        for (int i = 0; i < 10000; ++i) ask();
    }
    EXPECT_EQ(copies, g->clone_store->copy_count());

    // A copy acts for the current controller of the piece it is handed to.
    g->change_controller(scout, g->silver_player);
    EXPECT_EQ(std::vector<std::string>({"Might"}), descs(game.statics(scout)));
    EXPECT_EQ(g->silver_player, standard->static_copies[static_cast<std::size_t>(scout->index)]->player);
    EXPECT_EQ(2, game.power(scout));

    // The owner leaves play: every piece loses the ability and the copies'
    // own hooks are gone.
    game.move(standard_piece, "ZONE_SILVER_RESERVES");
    EXPECT_TRUE(game.statics(hermit).empty());
    EXPECT_EQ(1, game.power(hermit));
    EXPECT_TRUE(g->power_modifiers.layers[HOOK_LAYER_MODIFY].empty());
}

TEST(GrantAbilities, NoStaticCopyBesideANonStackableAbilityOfItsType) {
    GrantGame game("Reaper Banner % ZONE_C3\nReaper Warden % ZONE_C2\nMad Hermit % ZONE_B2\n", "Kessel Scout\n");
    // The warden keeps its own ability alone; the others hold the copy,
    // the banner's owner included, on the board or not.
    EXPECT_EQ(std::vector<std::string>({"Reaper"}), descs(game.statics(game.find("Reaper Warden"))));
    EXPECT_EQ(std::vector<std::string>({"Reaping"}), descs(game.statics(game.find("Mad Hermit"))));
    EXPECT_EQ(std::vector<std::string>({"Reaping"}), descs(game.statics(game.find("Kessel Scout"))));
    EXPECT_EQ(std::vector<std::string>({"Reaping Banner", "Reaping"}),
              descs(game.statics(game.find("Reaper Banner"))));
}

TEST(GrantAbilities, AGrantedTriggeredCopyFiresOnlyForAPieceThatHoldsIt) {
    GrantGame game("Charge Captain % ZONE_C3\nMad Hermit % ZONE_A5\n",
                   "Kessel Scout % ZONE_B2\nKessel Scout % ZONE_E1\n");
    event_recorder heard(*game.g, {EVENT_ID_ABILITY_TRIGGERED});
    game.g->is_primary = true;
    piece* hermit = game.find("Mad Hermit");
    EXPECT_EQ(std::vector<std::string>({"Charge 2"}), descs(game.triggereds(hermit)));
    EXPECT_TRUE(game.triggereds(game.find("Kessel Scout", 1)).empty());

    // The enemy enters a cell with an enemy creature: its copy listens but
    // it does not hold it.
    game.move(game.find("Kessel Scout", 1), "C3");
    EXPECT_TRUE(heard.heard.empty());
    EXPECT_TRUE(game.g->triggered_queue.empty());
    // The ally does.
    game.move(hermit, "B2");
    ASSERT_EQ(1u, heard.heard.size());
    EXPECT_FALSE(game.g->triggered_queue.empty());
    game.g->is_primary = false;
}

TEST(GrantAbilities, AGrantedActivatedCopyIsOfferedWhileTheGrantIsInPlay) {
    GrantGame game("Harvest Priest % ZONE_C3\nMad Hermit % ZONE_C2\n", "Kessel Scout % ZONE_D2\n");
    piece* hermit = game.find("Mad Hermit");
    grant_ability* rite = static_cast<grant_ability*>(game.find("Harvest Priest")->static_abilities[0]);
    ASSERT_EQ(game.g->all_pieces.size(), rite->activated_copies.size());
    EXPECT_EQ(std::vector<std::string>({"Reap"}), descs(game.activateds(hermit)));
    EXPECT_EQ(rite->activated_copies[static_cast<std::size_t>(hermit->index)], game.activateds(hermit)[0]);
    EXPECT_TRUE(game.activateds(game.find("Kessel Scout")).empty());
    game.move(game.find("Harvest Priest"), "ZONE_SILVER_RESERVES");
    EXPECT_TRUE(game.activateds(hermit).empty());
}

TEST(GrantAbilities, LosingStaticAbilitiesTakesItselfAndGrantsAlong) {
    GrantGame game("Hollow Silencer % ZONE_C3\nWar Standard % ZONE_C2\n", "Kessel Scout\n");
    piece* silencer = game.find("Hollow Silencer");
    // Its own two and the granted one are all gone while it is in play; its
    // own list is untouched.
    EXPECT_TRUE(game.statics(silencer).empty());
    EXPECT_EQ(2u, silencer->static_abilities.size());
    EXPECT_EQ(1, game.power(silencer));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(game.statics(silencer).empty());
    // Off the board the loss ends.
    game.move(silencer, "ZONE_SILVER_RESERVES");
    EXPECT_EQ(std::vector<std::string>({"Hollow", "Bulk", "Might"}), descs(game.statics(silencer)));
}

TEST(GrantAbilities, LosingActivatedAndTriggeredAbilitiesByStyleAndActivationType) {
    GrantGame game("Null Warden % ZONE_C3\nMad Hermit % ZONE_C2\n",
                   "Harvest Priest % ZONE_D4\nCharge Captain % ZONE_D3\nKessel Scout % ZONE_D2\n");
    game_state* g = game.g;
    piece* scout = game.find("Kessel Scout");
    // The enemies lose their granted spawn ability and their triggered ones;
    // the allies keep theirs.
    EXPECT_TRUE(game.activateds(scout).empty());
    EXPECT_TRUE(game.triggereds(scout).empty());
    // The style listed twice is registered twice, and both go.
    EXPECT_EQ(2u, g->triggered_abilities_modifiers.layers[HOOK_LAYER_FINAL].size());
    EXPECT_EQ(1u, g->activated_abilities_modifiers.layers[HOOK_LAYER_FINAL].size());
    game.move(game.find("Null Warden"), "ZONE_SILVER_RESERVES");
    EXPECT_TRUE(g->triggered_abilities_modifiers.layers[HOOK_LAYER_FINAL].empty());
    EXPECT_EQ(std::vector<std::string>({"Reap"}), descs(game.activateds(scout)));
    EXPECT_EQ(std::vector<std::string>({"Charge 2"}), descs(game.triggereds(scout)));
}

const std::string grant_silver =
    "War Standard\nCharge Captain % ZONE_C4\nEcho Seer\nMad Hermit % ZONE_B4\nKessel Warden % ZONE_A4\n"
    "Fear Obelisk\nMirror Twin Dawn\n";
const std::string grant_gold =
    "Harvest Priest % ZONE_C2\nNull Warden\nReaper Banner % ZONE_D2\nKessel Scout\nHollow Silencer\n"
    "Orvith Herald % ZONE_E2\nValor Herald\nMirror Twin Dusk\n";

TEST(GrantAbilities, ASeededGameWithGrantsReplaysIdentically) {
    for (bool avoid_undo : {true, false}) {
        const played_fixture_game first =
            play_fixture_piece_game(grant_silver, grant_gold, 7, {EVENT_ID_INFO, EVENT_ID_ABILITY_TRIGGERED}, avoid_undo);
        const played_fixture_game second =
            play_fixture_piece_game(grant_silver, grant_gold, 7, {EVENT_ID_INFO, EVENT_ID_ABILITY_TRIGGERED}, avoid_undo);
        EXPECT_FALSE(first.lines.empty());
        EXPECT_EQ(first.lines, second.lines);
        EXPECT_EQ(first.dump, second.dump);
    }
}

TEST(GrantAbilities, AWarmSearchStepThroughTheGrantsAllocatesNothing) {
    if (!allocation_counting_available()) GTEST_SKIP() << "allocation counting needs the sanitizer build";
    GrantGame game(grant_silver, grant_gold);
    game_state* g = game.g;
    // Each piece with the cell it enters; the zones are looked up once, so
    // the step itself names none.
    struct entry {
        piece* p;
        zone* cell;
        zone* reserves;
    };
    std::vector<entry> entries;
    const char* const moves[][2] = {
        {"War Standard", "A3"}, {"Echo Seer", "B3"},        {"Fear Obelisk", "C3"},     {"Null Warden", "D3"},
        {"Hollow Silencer", "E3"}, {"Valor Herald", "E4"}, {"Mirror Twin Dawn", "A1"}, {"Mirror Twin Dusk", "B1"},
    };
    for (const auto& m : moves) {
        piece* p = game.find(m[0]);
        entries.push_back({p, game.f.at(m[1]), p->zone});
    }
    std::vector<static_ability*> statics;
    std::vector<activated_ability*> activateds;
    std::vector<triggered_ability*> triggereds;
    std::vector<int> values;
    statics.reserve(32);
    activateds.reserve(32);
    triggereds.reserve(32);
    values.reserve(32);
    auto ask_everything = [&] {
        for (piece* p : g->all_pieces) {
            statics.clear();
            activateds.clear();
            triggereds.clear();
            run_static_abilities_modifiers(g->static_abilities_modifiers, g, p, statics);
            run_activated_abilities_modifiers(g->activated_abilities_modifiers, g, p, activateds);
            run_triggered_abilities_modifiers(g->triggered_abilities_modifiers, g, p, triggereds);
            run_aspect_modifiers(g->aspect_modifiers, g, p, values);
            run_lineage_modifiers(g->lineage_modifiers, g, p, values);
            run_power_modifiers(g->power_modifiers, g, p);
        }
    };
    begin_searching(*g, *g->silver_player);
    auto step = [&] {
        undone_step(*g, [&] {
            for (const entry& e : entries) g->move_piece(e.p, e.p->zone, e.cell, false, "Test");
            ask_everything();
            for (const entry& e : entries) g->move_piece(e.p, e.p->zone, e.reserves, false, "Test");
            ask_everything();
        });
    };
    EXPECT_EQ(0, warm_allocations_of(30, 20, step));

    g->silver_player->is_searching = false;
    g->search_depth = 0;
}

}  // namespace grant_tests
