// Whole seeded games of the test pieces in which abilities grant abilities
// every turn, with worker copies following the main game.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "abilities/framework/activated_static_ability.h"
#include "abilities/framework/activated_triggered_ability.h"
#include "abilities/framework/gain_activated_ability_triggered.h"
#include "abilities/framework/gain_static_ability_activated.h"
#include "abilities/framework/gain_static_ability_triggered.h"
#include "effects/effect.h"
#include "effects/effect_gain_activated_abilities.h"
#include "effects/effect_gain_static_abilities.h"
#include "effects/effect_gain_triggered_abilities.h"
#include "foundation/enumerations.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "journal/events/event_ids.h"
#include "support/game_with_copies.h"
#include "support/granted_test_abilities.h"
#include "support/random_chooser.h"
#include "support/test_abilities.h"

namespace {

// The granting abilities one game (the main game or a worker copy) gets
// after its setup, loaded as setup loads a piece's abilities. Silver's
// first Grub, in B2 from the start, can use Empower (Might until the end of
// the phase), Summon (Windfall until the end of the combat) and Bestow (a
// chosen piece's Might until the end of the turn), each for nothing. Gold's
// first Grub gets Steel (persistent, +1 power) and Call (a spawn ability
// for nothing) until the end of the turn at the start of every turn,
// wherever it is.
struct grant_kit {
    piece* silver_grub;
    piece* gold_grub;
    test_static_ability might{silver_grub};
    test_triggered_ability windfall{silver_grub, EVENT_ID_PHASE_ENTER};
    static_ability* model = load_granted_test_ability(silver_grub);
    test_static_ability steel{gold_grub};
    test_activated_ability call{gold_grub, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS};
    activated_static_ability empower{silver_grub, &might, true, EVENT_ID_PHASE_EXIT,
                                     ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                     ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS};
    activated_triggered_ability summon{silver_grub, &windfall, true, EVENT_ID_COMBAT_ENDED,
                                       ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                       ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS};
    gain_static_ability_activated bestow{silver_grub, model, EVENT_ID_TURN_ENDED, condition_list(),
                                         ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN,
                                         ACTIVATED_ABILITY_ACTIVATION_COST_0_SPAWN_POINTS, "Bestow", "Give Might."};
    gain_static_ability_triggered inspire{gold_grub, &steel, EVENT_ID_TURN_ENDED, EVENT_ID_NEW_TURN,
                                          condition_list(), "Inspire", "Gain Steel."};
    gain_activated_ability_triggered rally{gold_grub, &call, EVENT_ID_TURN_ENDED, EVENT_ID_NEW_TURN,
                                           condition_list(), "Rally", "Gain Call."};

    explicit grant_kit(game_state& game) : silver_grub(game.silver_warband[0]), gold_grub(game.gold_warband[0]) {
        steel.persistent = true;
        call.desc = "Call";
        for (activated_ability* a : std::vector<activated_ability*>{&empower, &summon, &bestow})
            silver_grub->activated_abilities.push_back(a);
        gold_grub->triggered_abilities.push_back(&inspire);
        gold_grub->triggered_abilities.push_back(&rally);
        for (ability* a : std::vector<ability*>{&empower, &summon, &bestow, &inspire, &rally}) {
            a->player = a->owner->owner;
            a->bind(&game, game.all_pieces);
        }
    }
};

// The pooled objects of a type the game has made: those in its pool and
// those still filed under a depth.
std::size_t made_objects(const game_state& game, int type_id) {
    std::size_t count = game.free_objects[game_state::object_pool_slot(type_id)].size();
    for (const std::vector<action*>* depth : game.depth_objects) {
        count += static_cast<std::size_t>(
            std::count_if(depth->begin(), depth->end(), [type_id](const action* a) { return a->type_id == type_id; }));
    }
    return count;
}

std::size_t made_grant_objects(const game_state& game) {
    return made_objects(game, effect_gain_static_abilities::class_type_id) +
           made_objects(game, effect_gain_triggered_abilities::class_type_id) +
           made_objects(game, effect_gain_activated_abilities::class_type_id);
}

// Watches the main game at every decision it asks for, then lets the random
// chooser of the acting side pick.
struct grant_watch {
    grant_kit* kit = nullptr;
    random_chooser pickers[2] = {random_chooser(71), random_chooser(72)};
    // The turns at which a grant of each granting ability was in force.
    std::map<std::string, std::set<int>> granted_turns;
    // The grant objects made, and the grants in force, at each decision.
    std::vector<std::size_t> made;
    std::vector<std::size_t> in_force;

    static action* choose(game_state* game, std::vector<action*>& actions, counterpart_lists* counterparts,
                          void* context) {
        grant_watch* self = static_cast<grant_watch*>(context);
        self->look(*game);
        random_chooser* picker = &self->pickers[game->get_acting_player() == game->silver_player ? 0 : 1];
        return random_chooser::choose(game, actions, counterparts, picker);
    }

    void look(const game_state& game) {
        std::size_t live = 0;
        for (const auto& filed : game.expiring_effects) {
            if (filed.second == nullptr) continue;
            for (const effect* e : *filed.second) {
                const ability* source = dynamic_cast<const ability*>(e->source);
                if (source == nullptr || source->owner == nullptr) continue;
                if (source != &kit->empower && source != &kit->summon && source != &kit->bestow &&
                    source != &kit->inspire && source != &kit->rally)
                    continue;
                granted_turns[source->desc].insert(game.turn);
                ++live;
            }
        }
        made.push_back(made_grant_objects(game));
        in_force.push_back(live);
    }
};

struct played_grants {
    game_with_copies::outcome outcome;
    std::map<std::string, std::set<int>> granted_turns;
    std::vector<std::size_t> made;
    std::vector<std::size_t> in_force;
    int turn = 0;
};

played_grants play_with_grants(int seed) {
    scoped_granted_test_class registered;
    std::vector<std::unique_ptr<grant_kit>> kits;  // outlive the games
    game_with_copies played(seed, 2, [&kits](game_state& game, int threads, std::string& message) {
        if (!game.setup_game(1, 1, 2, 8, 200, 8, 4, 4, false, threads, message)) return false;
        kits.emplace_back(new grant_kit(game));
        return true;
    });
    game_state* game = played.game.get();
    grant_watch watch;
    watch.kit = kits.back().get();
    for (int side = 0; side < 2; ++side) {
        game->choosers.callbacks[side] = &grant_watch::choose;
        game->choosers.contexts[side] = &watch;
    }
    played.listen({EVENT_ID_INFO, EVENT_ID_NEW_TURN, EVENT_ID_ABILITY_TRIGGERED, EVENT_ID_ABILITY_ACTIVATED,
                   EVENT_ID_GAME_OVER});

    game->run_game();

    played_grants result;
    played.record(result.outcome);
    result.granted_turns = watch.granted_turns;
    result.made = watch.made;
    result.in_force = watch.in_force;
    result.turn = game->turn;
    return result;
}

// How many of the lines hold the text.
std::size_t lines_with(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

TEST(GrantSeededGame, GrantsEveryTurnKeepMemoryFlatReplayIdenticallyAndKeepTheCopiesEqual) {
    played_grants first = play_with_grants(61);
    EXPECT_TRUE(first.outcome.over);
    ASSERT_GT(first.turn, 5);

    // Steel is granted in every turn (the first began before the granting
    // abilities were loaded, and a game that ends at the turn limit asks
    // nothing in the turn past it); the abilities a player chooses to use
    // are used in some.
    EXPECT_GE(first.granted_turns.at("Inspire").size() + 2, static_cast<std::size_t>(first.turn));
    for (const char* granting : {"Gain Might", "Gain Windfall", "Bestow", "Rally"}) {
        EXPECT_GT(first.granted_turns[granting].size(), 0u) << granting;
    }

    // Grants by the hundred, made from a handful of objects: no more than the
    // most grants in force at once (Windfall's wait for a combat to end,
    // which may be many turns away) and the few of the step under way, and
    // the second half of the game makes none the first did not.
    ASSERT_GT(first.made.size(), 40u);
    const std::size_t most = *std::max_element(first.made.begin(), first.made.end());
    const std::size_t most_in_force = *std::max_element(first.in_force.begin(), first.in_force.end());
    const std::size_t half = first.made.size() / 2;
    const std::size_t most_first_half = *std::max_element(first.made.begin(), first.made.begin() + half);
    std::size_t grants = 0;
    for (const char* report : {"'Inspire' triggered", "'Rally' triggered", "'Gain Might' activated",
                               "'Gain Windfall' activated", "'Bestow' activated"}) {
        grants += lines_with(first.outcome.lines, report);
    }
    EXPECT_GT(grants, 10 * most);
    EXPECT_LE(most, most_in_force + 3);
    EXPECT_LE(most, most_first_half);

    for (const std::string& copy_dump : first.outcome.copy_dumps) EXPECT_EQ(first.outcome.main_dump, copy_dump);

    const played_grants again = play_with_grants(61);
    EXPECT_EQ(first.outcome.lines, again.outcome.lines);
    EXPECT_EQ(first.outcome.main_dump, again.outcome.main_dump);
    EXPECT_EQ(first.made, again.made);
    EXPECT_EQ(first.turn, again.turn);
}

}  // namespace
