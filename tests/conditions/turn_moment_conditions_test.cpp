// The conditions on the moment of the turn: the phase and its declared
// shifting, the spawn and conquest phases, a running combat, the victory
// points, and where a piece's controller stands in the turn (its own
// phases, acting now, holding the initiative, the lower initiative value).

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actions/action_special_attack.h"
#include "actions/action_strike.h"
#include "conditions/combined_victory_ge_than.h"
#include "conditions/in_a_shift_phase.h"
#include "conditions/in_a_spawn_phase.h"
#include "conditions/in_combat.h"
#include "conditions/in_conquest_phase.h"
#include "conditions/opponent_victory_ge_than.h"
#include "conditions/piece_check_controller_action_phase.h"
#include "conditions/piece_check_controller_spawn_phase.h"
#include "conditions/piece_controller_does_not_have_initiative.h"
#include "conditions/piece_controller_has_initiative.h"
#include "conditions/piece_controller_has_lower_initiative_value.h"
#include "conditions/piece_controller_is_active_player.h"
#include "conditions/piece_controller_is_not_active_player.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_ids.h"
#include "journal/hooks/hook_list.h"
#include "players/player.h"
#include "support/combat_board.h"
#include "support/condition_board.h"
#include "support/game_with_copies.h"
#include "support/random_chooser.h"
#include "support/test_abilities.h"
#include "turns/phase_sequence.h"

namespace {

// One string per phase or per piece name, compared as a whole vector so a single mismatch shows
// the full row.
typedef std::vector<std::string> names;


// Maps the sequence's current index to the phase id stored there.
int current_phase(game_state* game) { return game->phases->phase_id_at(game->phases->current_index()); }

// The conditions of the moment, one of each.
struct moment_conditions {
    in_a_shift_phase shift;
    in_a_spawn_phase any_spawn{false};
    // The true flag limits the test to the spawn phase of the ability owner's controller, as
    // own_spawn's "S-" in the first spawn phase shows below.
    in_a_spawn_phase own_spawn{true};
    in_conquest_phase conquest;
    in_combat combat;
    opponent_victory_ge_than opponent_3{3};
    // opponent_3 passes when the opponent of the owner's controller has at least 3 points, and
    // combined_3 when both sides together have at least 3.
    combined_victory_ge_than combined_3{3};
    piece_check_controller_spawn_phase spawn_phase;
    piece_check_controller_action_phase action_phase;
    piece_controller_is_active_player active;
    piece_controller_is_not_active_player not_active;
    piece_controller_has_initiative has_initiative;
    piece_controller_does_not_have_initiative lacks_initiative;
    piece_controller_has_lower_initiative_value lower_initiative;
};

// Silver holds the initiative and acts first; Gold's Brute carries a second
// ability. Each case sets the phase and the shift-or-strike choices.
struct turn_board : condition_board {
    moment_conditions c;
    // Brute's second ability, which answers for Gold in both().
    test_activated_ability* brute_ability = ability_of(brute);

    turn_board() {
        // Silver is first in both the turn order and the action order, so Silver owns the first
        // spawn and action phases and holds the initiative.
        game.first_player = game.action_first_player = &silver;
        game.second_player = game.action_second_player = &gold;
    }
    // The answer for Seer's ability (Silver), then for Brute's (Gold).
    std::string both(condition& cond) {
        // Two characters, e.g. "S-" when only Seer's ability passes and "SG" when both do.
        return std::string(cond.test_situation(&game, &seer_ability) ? "S" : "-") +
               (cond.test_situation(&game, brute_ability) ? "G" : "-");
    }
};

// Per phase 0 to 7, which abilities (S Silver's, G Gold's) pass.
TEST(TurnMomentConditions, PhaseConditionsByPhaseAndDeclaredChoice) {
    struct phase_case {
        const char* name;
        // Declarations per action phase: the first player's first and second, then the second
        // player's first and second; 0 means none, 1 a shift, 2 a strike.
        int modes[4];
        names shift;  // per phase
    };
    // Phases run 0 to 7; a shift phase needs an action phase whose own entry is 1, so {2, 2, 2, 1}
    // passes only at phase 6, the second player's second.
    const phase_case cases[] = {
        {"nothing declared", {0, 0, 0, 0}, {"--", "--", "--", "--", "--", "--", "--", "--"}},
        {"every phase declared a shift", {1, 1, 1, 1}, {"--", "--", "--", "SG", "SG", "SG", "SG", "--"}},
        {"every phase declared a strike", {2, 2, 2, 2}, {"--", "--", "--", "--", "--", "--", "--", "--"}},
        // Each entry belongs to one phase: a shift in the first player's
        // first phase does not make its second a shift phase.
        {"first player's first", {1, 0, 0, 0}, {"--", "--", "--", "SG", "--", "--", "--", "--"}},
        {"first player's second", {0, 1, 0, 0}, {"--", "--", "--", "--", "SG", "--", "--", "--"}},
        {"second player's first", {0, 0, 1, 0}, {"--", "--", "--", "--", "--", "SG", "--", "--"}},
        {"second player's second", {2, 2, 2, 1}, {"--", "--", "--", "--", "--", "--", "SG", "--"}},
    };
    for (const phase_case& pc : cases) {
        SCOPED_TRACE(pc.name);
        // A fresh board per case keeps the modes from leaking between cases.
        turn_board b;
        for (int i = 0; i < 4; ++i) b.game.action_phase_modes[i] = pc.modes[i];
        names shift;
        // Walks the eight phase ids from initiative to conquest, relying on them being
        // consecutive.
        for (int phase = PHASE_ID_INITIATIVE; phase <= PHASE_ID_CONQUEST; ++phase) {
            b.t.set_phase(phase);
            shift.push_back(b.both(b.c.shift));
        }
        EXPECT_EQ(pc.shift, shift);
    }

    turn_board b;
    names any_spawn, own_spawn, conquest, combat;
    for (int phase = PHASE_ID_INITIATIVE; phase <= PHASE_ID_CONQUEST; ++phase) {
        b.t.set_phase(phase);
        any_spawn.push_back(b.both(b.c.any_spawn));
        own_spawn.push_back(b.both(b.c.own_spawn));
        conquest.push_back(b.both(b.c.conquest));
        combat.push_back(b.both(b.c.combat));
    }
    // any_spawn passes in both spawn phases for both sides, own_spawn only in each side's own one;
    // no phase alone makes a combat.
    EXPECT_EQ(names({"--", "SG", "SG", "--", "--", "--", "--", "--"}), any_spawn);
    EXPECT_EQ(names({"--", "S-", "-G", "--", "--", "--", "--", "--"}), own_spawn);
    EXPECT_EQ(names({"--", "--", "--", "--", "--", "--", "--", "SG"}), conquest);
    EXPECT_EQ(names(8, "--"), combat);

    // Gold acting first takes the first spawn phase; Seer, taken by Gold,
    // follows its new controller at once.
    b.game.first_player = &b.gold;
    b.game.second_player = &b.silver;
    b.t.set_phase(PHASE_ID_SPAWN_P1);
    // Gold is now first, so the first spawn phase passes for Brute only; once Seer is Gold's both
    // pass, and in the second spawn phase, now Silver's, neither does.
    EXPECT_EQ("-G", b.both(b.c.own_spawn));
    b.seer->controller = &b.gold;
    EXPECT_EQ("SG", b.both(b.c.own_spawn));
    b.t.set_phase(PHASE_ID_SPAWN_P2);
    EXPECT_EQ("--", b.both(b.c.own_spawn));

    // Without an ability only the test that needs the piece's controller
    // fails.
    EXPECT_TRUE(b.c.any_spawn.test_situation(&b.game, nullptr));
    EXPECT_FALSE(b.c.own_spawn.test_situation(&b.game, nullptr));
}

TEST(TurnMomentConditions, VictoryPointsOfTheOpponentAndOfBothSides) {
    struct victory_case {
        int silver_points;
        int gold_points;
        // Expected answers in the form of both(): Seer's ability for Silver, then Brute's for
        // Gold.
        const char* opponent_3;
        const char* combined_3;
    };
    // E.g. {0, 3}: Gold's 3 make Silver's opponent check pass while the sum of 3 passes for both;
    // {-2, 4}: the sum of 2 fails, but Gold's 4 still serve Silver.
    const victory_case cases[] = {
        {0, 0, "--", "--"}, {0, 2, "--", "--"}, {0, 3, "S-", "SG"},  {3, 0, "-G", "SG"},
        {1, 2, "--", "SG"}, {4, 5, "SG", "SG"}, {-2, 4, "S-", "--"},
    };
    for (const victory_case& vc : cases) {
        SCOPED_TRACE(std::to_string(vc.silver_points) + " to " + std::to_string(vc.gold_points));
        turn_board b;
        // Index 0 holds Silver's points, index 1 Gold's.
        b.game.victory_points[0] = vc.silver_points;
        b.game.victory_points[1] = vc.gold_points;
        EXPECT_EQ(vc.opponent_3, b.both(b.c.opponent_3));
        EXPECT_EQ(vc.combined_3, b.both(b.c.combined_3));
    }
    turn_board b;
    opponent_victory_ge_than opponent_0(0);
    combined_victory_ge_than combined_0(0);
    // A threshold of 0 passes for both abilities on this fresh board, yet a null ability fails
    // both conditions.
    EXPECT_EQ("SG", b.both(opponent_0));
    EXPECT_EQ("SG", b.both(combined_0));
    EXPECT_FALSE(opponent_0.test_situation(&b.game, nullptr));
    EXPECT_FALSE(combined_0.test_situation(&b.game, nullptr));
    // The opponent is the opponent of the piece's controller now.
    b.game.victory_points[1] = 3;
    b.seer->controller = &b.gold;
    // With Gold at 3 and Seer now Gold's, both abilities' opponent is Silver, whose points on this
    // board are below 3, so neither passes.
    EXPECT_EQ("--", b.both(b.c.opponent_3));
}

// Which pieces pass each turn-state condition, per phase, with Silver
// holding the initiative. Acting in the initiative and conquest phases
// goes to Silver on equal values and points.
TEST(TurnMomentConditions, TurnStateOfThePiecesControllerByPhase) {
    struct turn_case {
        int phase;
        // Per phase, the piece names expected to pass each condition.
        names spawn_phase, action_phase, active;
    };
    const names none;
    // Only each player's first action phase passes action_phase; the initiative and conquest
    // phases count Silver as active, and the spawn and action phases count their owner.
    const turn_case cases[] = {
        {PHASE_ID_INITIATIVE, none, none, silver_pieces},    {PHASE_ID_SPAWN_P1, silver_pieces, none, silver_pieces},
        {PHASE_ID_SPAWN_P2, gold_pieces, none, gold_pieces}, {PHASE_ID_ACTION1_P1, none, silver_pieces, silver_pieces},
        {PHASE_ID_ACTION2_P1, none, none, silver_pieces},    {PHASE_ID_ACTION1_P2, none, gold_pieces, gold_pieces},
        {PHASE_ID_ACTION2_P2, none, none, gold_pieces},      {PHASE_ID_CONQUEST, none, none, silver_pieces},
    };
    for (const turn_case& tc : cases) {
        SCOPED_TRACE(tc.phase);
        turn_board b;
        b.t.set_phase(tc.phase);
        // No test reads the ability.
        for (ability* source : {static_cast<ability*>(&b.seer_ability), static_cast<ability*>(nullptr)}) {
            EXPECT_EQ(tc.spawn_phase, b.passing(b.c.spawn_phase, source));
            EXPECT_EQ(tc.action_phase, b.passing(b.c.action_phase, source));
            EXPECT_EQ(tc.active, b.passing(b.c.active, source));
            // not_active is expected to pass for exactly the pieces that active leaves out.
            EXPECT_EQ(tc.active == silver_pieces ? gold_pieces : silver_pieces, b.passing(b.c.not_active, source));
            // Silver, set as the action first player, holds the initiative in every phase.
            EXPECT_EQ(silver_pieces, b.passing(b.c.has_initiative, source));
            EXPECT_EQ(gold_pieces, b.passing(b.c.lacks_initiative, source));
        }
    }

    // A piece that changes sides answers for its new controller at once.
    turn_board b;
    b.t.set_phase(PHASE_ID_SPAWN_P1);
    b.recruit->controller = &b.gold;
    // Recruit now belongs to Gold, so it drops out of the Silver pieces that pass in Silver's
    // spawn phase, and it lacks the initiative.
    EXPECT_EQ(names({"Seer", "Squire", "Beacon", "Scout", "Raider", "Fallen", "Exile"}),
              b.passing(b.c.spawn_phase, nullptr));
    EXPECT_FALSE(b.c.has_initiative.test_piece(&b.game, nullptr, b.recruit));
    EXPECT_TRUE(b.c.lacks_initiative.test_piece(&b.game, nullptr, b.recruit));

    // Until the initiative is decided nobody holds it or lacks it.
    b.game.action_first_player = b.game.action_second_player = nullptr;
    EXPECT_EQ(none, b.passing(b.c.has_initiative, nullptr));
    EXPECT_EQ(none, b.passing(b.c.lacks_initiative, nullptr));
}

TEST(TurnMomentConditions, LowerInitiativeValueComparesTheCurrentValues) {
    struct roll_case {
        int silver_roll;
        int gold_roll;
        int gold_bonus;  // from a hook on Gold's value
        names lower;
    };
    // -1 is compared like any other value, so {-1, 4} gives Silver the lower value; with the hook,
    // {4, 4, 2} makes it 4 to 6, and {5, 3, 2} makes it 5 to 5, where neither side is lower.
    const roll_case cases[] = {
        {-1, -1, 0, {}},
        {3, 3, 0, {}},
        {2, 5, 0, silver_pieces},
        {6, 1, 0, gold_pieces},
        {-1, 4, 0, silver_pieces},
        {4, 4, 2, silver_pieces},
        {5, 3, 2, {}},
    };
    for (const roll_case& rc : cases) {
        SCOPED_TRACE(std::to_string(rc.silver_roll) + " to " + std::to_string(rc.gold_roll) + " + " +
                     std::to_string(rc.gold_bonus));
        turn_board b;
        b.game.initiative_rolls[0] = rc.silver_roll;
        b.game.initiative_rolls[1] = rc.gold_roll;
        // The hook changes only Gold's value, by gold_bonus.
        int_player_hook bonus = [&b, &rc](int* value, game_state*, player* p) {
            if (p != &b.gold) return false;
            *value += rc.gold_bonus;
            return true;
        };
        // The layer holds bonus by address, so it is cleared before bonus leaves scope at the end
        // of the iteration.
        b.game.initiative_value_modifiers.layers[HOOK_LAYER_MODIFY].push_back(&bonus);
        EXPECT_EQ(rc.lower, b.passing(b.c.lower_initiative, nullptr));
        b.game.initiative_value_modifiers.layers[HOOK_LAYER_MODIFY].clear();
    }
}

// A strike by Silver's Raider against Gold's Bone in C3, played from the
// choice of its cell to its end: Raider destroys Bone, and Gold's
// deathblow destroys Raider. Both sides type their dice.
struct StrikeCombatTest : combat_board {
    piece* raider = t.add_piece(&t.silver, "Raider", "ZONE_C3");
    piece* bone = t.add_piece(&t.gold, "Bone", "ZONE_C3");
    test_activated_ability raider_ability{raider, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0};
    in_combat combat;
    // Per event heard, its id and whether a combat was running then.
    names heard;
    // Records each heard id with whether combat passes at that moment, as "2012 combat" or "2007
    // -".
    event_listener listener = [this](int id, game_state* game, const std::string&, void*) {
        heard.push_back(std::to_string(id) + (combat.test_situation(game, &raider_ability) ? " combat" : " -"));
    };

    StrikeCombatTest() {
        for (piece* p : {raider, bone}) {
            p->is_creature = true;
            p->power = 3;
            p->defense = 2;
            p->life = 3;
        }
        start_play();
        set_turn(t.silver, t.gold, PHASE_ID_ACTION1_P1);
        t.silver.is_human = true;
        t.gold.is_human = true;
        // Every dice prompt is answered with the string "111".
        type_dice([] { return std::string("111"); });
        // Listens on eight ids, two of them given as plain numbers; each heard event appends one
        // entry to heard.
        for (int id : std::initializer_list<int>{2012, EVENT_ID_COMBAT_STARTED, EVENT_ID_DECLARED_ATTACKERS,
                                                 EVENT_ID_ATTACK_DICE_ROLLED, EVENT_ID_DAMAGE_ASSIGNED,
                                                 EVENT_ID_PIECE_DESTROYED, EVENT_ID_COMBAT_ENDED, 2008}) {
            g.add_event_listener(id, &listener);
        }
        // The setup is committed before any test acts.
        g.commit_frame(nullptr);
    }
};

TEST_F(StrikeCombatTest, InCombatFromTheStrikesCellChoiceThroughItsDeathblowsToItsEnd) {
    action_strike* strike = g.take_pooled<action_strike>();
    strike->init(&t.silver, &t.silver, c3);
    // Before execute_action, no combat is running.
    EXPECT_FALSE(combat.test_situation(&g, &raider_ability));
    g.execute_action(strike);
    // The choices are answered in the listed order as the strike asks for them.
    play({"Mark Bone for destruction", "Deathblow in [C3]", "Mark Raider for destruction"});
    // The strike's cell chosen (2012), the strike started, Raider's attack
    // (attackers, dice, damage), Gold's deathblow attack, both pieces
    // destroyed, the combat's end.
    EXPECT_EQ(names({"2012 combat", "2006 combat", "2000 combat", "2001 combat", "2004 combat", "2000 combat",
                     "2001 combat", "2004 combat", "3002 combat", "3002 combat", "2007 -"}),
              heard);
    EXPECT_FALSE(combat.test_situation(&g, &raider_ability));
    // After the end, no combat is reported, with or without an ability.
    EXPECT_FALSE(combat.test_situation(&g, nullptr));
}

TEST_F(StrikeCombatTest, AStrikeWithNobodyToAttackLeavesNoCombat) {
    // Bone moves to D3, so Raider is alone in C3 when the strike starts.
    g.move_piece(bone, c3, g.get_zone_by_name("ZONE_D3"), false, nullptr);
    g.commit_frame(nullptr);
    action_strike* strike = g.take_pooled<action_strike>();
    strike->init(&t.silver, &t.silver, c3);
    g.execute_action(strike);
    play({});
    // Only the cell choice is heard, already as a combat; no attack follows, and nothing is left
    // running.
    EXPECT_EQ(names({"2012 combat"}), heard);
    EXPECT_FALSE(combat.test_situation(&g, &raider_ability));
}

TEST_F(StrikeCombatTest, ASpecialAttackOutsideAStrikeIsNoCombat) {
    action_special_attack* attack = g.take_pooled<action_special_attack>();
    attack->init("Firebolt", &raider_ability, &t.silver, &t.silver, c3, c3, 3, {raider}, {bone});
    g.execute_action(attack);
    play({});
    // The attack's events are heard with no combat, since the special attack runs outside a
    // strike.
    EXPECT_EQ(names({"2000 -", "2001 -", "2004 -", "2008 -"}), heard);
}

// Watches a whole seeded game between random choosers. At every decision
// and at the events that move the turn along, it asks the conditions of
// the moment for an ability of each side and for every piece, and compares
// their answers with what it has itself seen of the turn.
struct moment_watch {
    game_state* game;
    moment_conditions c;
    // One ability on the first piece of each warband: index 0 Silver's, 1 Gold's.
    std::unique_ptr<test_activated_ability> abilities[2];
    // Fixed seeds per side, so the game and the moments it reaches repeat from run to run.
    random_chooser pickers[2] = {random_chooser(41), random_chooser(42)};
    // What the watch has seen since the turn or phase began.
    bool shift_declared = false;
    bool strike_declared = false;
    bool strike_running = false;
    bool initiative_decided = false;
    // How often each kind of moment was checked.
    std::map<std::string, int> seen;
    event_listener listener;

    explicit moment_watch(game_state* g) : game(g) {
        abilities[0].reset(
            new test_activated_ability(game->silver_warband[0], ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0));
        abilities[1].reset(
            new test_activated_ability(game->gold_warband[0], ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 0));
        listener = [this](int id, game_state*, const std::string& text, void*) { heard(id, text); };
        for (int id :
             std::initializer_list<int>{EVENT_ID_NEW_TURN, EVENT_ID_PHASE_ENTER, EVENT_ID_CHOSE_FOR_ACTION_PHASE,
                                        EVENT_ID_PLAYER_ROLLED_INITIATIVE, EVENT_ID_BOTH_PLAYERS_ROLLED_INITIATIVE,
                                        2012, EVENT_ID_COMBAT_STARTED, EVENT_ID_DECLARED_ATTACKERS,
                                        EVENT_ID_ATTACK_DICE_ROLLED, EVENT_ID_COMBAT_ENDED}) {
            game->add_event_listener(id, &listener);
        }
        for (int side = 0; side < 2; ++side) {
            // Every decision of either side passes through choose, which checks before picking.
            game->choosers.callbacks[side] = &moment_watch::choose;
            game->choosers.contexts[side] = this;
        }
    }

    static action* choose(game_state* game, std::vector<action*>& actions, counterpart_lists* counterparts,
                          void* context) {
        moment_watch* self = static_cast<moment_watch*>(context);
        self->check("decision");
        player* acting = game->get_acting_player();
        // The picker is chosen by the acting player.
        random_chooser* picker = &self->pickers[acting == game->silver_player ? 0 : 1];
        return random_chooser::choose(game, actions, counterparts, picker);
    }

    void heard(int id, const std::string& text) {
        switch (id) {
            case EVENT_ID_NEW_TURN:
                initiative_decided = false;
                // A new turn clears everything seen, the initiative included.
                shift_declared = strike_declared = strike_running = false;
                break;
            case EVENT_ID_PHASE_ENTER:
                // A phase entry clears the declarations but not strike_running.
                shift_declared = strike_declared = false;
                break;
            case EVENT_ID_CHOSE_FOR_ACTION_PHASE:
                (text.find("chose to shift") != std::string::npos ? shift_declared : strike_declared) = true;
                break;
            case EVENT_ID_BOTH_PLAYERS_ROLLED_INITIATIVE:
                initiative_decided = true;
                break;
            case 2012:
                // The cell choice comes before the combat's start event, yet combat already
                // passes; check, which expects combat to equal strike_running, is skipped by the
                // return below.
                EXPECT_TRUE(c.combat.test_situation(game, abilities[0].get())) << "strike cell chosen";
                ++seen["strike cell chosen"];
                return;
            case EVENT_ID_COMBAT_STARTED:
                strike_running = true;
                break;
            case EVENT_ID_DECLARED_ATTACKERS:
            case EVENT_ID_ATTACK_DICE_ROLLED:
                // Attacks are counted only inside a strike; those of a special attack fall
                // outside.
                if (strike_running) ++seen["attack under way in a strike"];
                break;
            case EVENT_ID_COMBAT_ENDED:
                strike_running = false;
                ++seen["combat ended"];
                break;
            default:
                break;
        }
        // check runs after the state updates, for every listened event except 2012.
        check(("event " + std::to_string(id)).c_str());
    }

    void check(const char* when) {
        SCOPED_TRACE(std::string(when) + ", turn " + std::to_string(game->turn) + ", phase " +
                     std::to_string(current_phase(game)));
        const int phase = current_phase(game);
        // Action phases are the four ids from ACTION1_P1 to ACTION2_P2.
        const bool action_phase = phase >= PHASE_ID_ACTION1_P1 && phase <= PHASE_ID_ACTION2_P2;

        // A shift phase is an action phase in which a shift was declared since the phase began.
        EXPECT_EQ(action_phase && shift_declared, c.shift.test_situation(game, abilities[0].get()));
        if (action_phase) {
            ++seen[shift_declared ? "shift declared" : strike_declared ? "strike declared" : "nothing declared yet"];
        }
        EXPECT_EQ(strike_running, c.combat.test_situation(game, abilities[0].get()));
        // combined_3 reads both sides' points, so it must answer alike for either ability.
        EXPECT_EQ(c.combined_3.test_situation(game, abilities[0].get()),
                  c.combined_3.test_situation(game, abilities[1].get()));
        for (const std::unique_ptr<test_activated_ability>& a : abilities) {
            player* controller = a->owner->controller;
            EXPECT_EQ(phase == PHASE_ID_SPAWN_P1 || phase == PHASE_ID_SPAWN_P2,
                      c.any_spawn.test_situation(game, a.get()));
            const bool own = (phase == PHASE_ID_SPAWN_P1 && controller == game->first_player) ||
                             (phase == PHASE_ID_SPAWN_P2 && controller == game->second_player);
            EXPECT_EQ(own, c.own_spawn.test_situation(game, a.get()));
            if (phase == PHASE_ID_SPAWN_P1 || phase == PHASE_ID_SPAWN_P2)
                ++seen[own ? "own spawn phase" : "the other's spawn phase"];
            EXPECT_EQ(phase == PHASE_ID_CONQUEST, c.conquest.test_situation(game, a.get()));
            // Silver's opponent points are at index 1, Gold's at index 0.
            const int opponent_points = game->victory_points[controller->is_silver ? 1 : 0];
            EXPECT_EQ(opponent_points >= 3, c.opponent_3.test_situation(game, a.get()));
            if (opponent_points == 3) ++seen["opponent at exactly 3"];
        }

        const int silver_roll = game->initiative_rolls[0];
        const int gold_roll = game->initiative_rolls[1];
        if (!initiative_decided) ++seen["initiative undecided"];
        // Every check tallies whether the two rolls are equal at that moment.
        ++seen[silver_roll == gold_roll ? "equal initiative values" : "unequal initiative values"];
        for (piece* p : game->all_pieces) {
            SCOPED_TRACE(p->display_name);
            player* controller = p->controller;
            const bool first = controller == game->first_player;
            // A piece passes in its controller's own spawn phase and, below, only in that side's
            // first action phase.
            EXPECT_EQ(phase == (first ? PHASE_ID_SPAWN_P1 : PHASE_ID_SPAWN_P2),
                      c.spawn_phase.test_piece(game, nullptr, p));
            EXPECT_EQ(phase == (first ? PHASE_ID_ACTION1_P1 : PHASE_ID_ACTION1_P2),
                      c.action_phase.test_piece(game, nullptr, p));
            // Exactly one of active and not_active passes for each piece.
            EXPECT_NE(c.active.test_piece(game, nullptr, p), c.not_active.test_piece(game, nullptr, p));
            const bool has = c.has_initiative.test_piece(game, nullptr, p);
            const bool lacks = c.lacks_initiative.test_piece(game, nullptr, p);
            // Once both have rolled, the first player's pieces hold the initiative and the others
            // lack it; before that, neither condition passes.
            if (initiative_decided) {
                EXPECT_EQ(first, has);
                EXPECT_NE(has, lacks);
            } else {
                EXPECT_FALSE(has);
                EXPECT_FALSE(lacks);
            }
            const int own_roll = controller->is_silver ? silver_roll : gold_roll;
            const int other_roll = controller->is_silver ? gold_roll : silver_roll;
            // Strictly lower, so equal rolls pass for no piece.
            EXPECT_EQ(own_roll < other_roll, c.lower_initiative.test_piece(game, nullptr, p));
        }
    }
};

TEST(TurnMomentConditions, ASeededGameAnswersByTheMomentOfTheTurn) {
    // game_with_copies makes the game from seed 31 through this setup call.
    game_with_copies played(31, 0, [](game_state& game, int threads, std::string& message) {
        return game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message);
    });
    game_state* game = played.game.get();
    moment_watch watch(game);

    // All checks run from choose and the listener while the game plays to its end.
    game->run_game();

    EXPECT_TRUE(game->is_game_over());
    for (const char* kind :
         {"shift declared", "strike declared", "nothing declared yet", "own spawn phase", "the other's spawn phase",
          "opponent at exactly 3", "initiative undecided", "equal initiative values", "unequal initiative values",
          "strike cell chosen", "attack under way in a strike", "combat ended"}) {
        // Each kind must have been seen at least once, so the seeded game covers every moment
        // checked.
        EXPECT_GT(watch.seen[kind], 0) << kind;
    }
}

}  // namespace
