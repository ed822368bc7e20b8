// Speed of one warm search step through an ability's whole resolution, and
// proof that it allocates nothing: an activation that sets the ability up
// and sets off a triggered ability of the other side, the triggered
// resolution, the ability's first step offering a choice of pieces, the
// choice, the second step that acts and reports the resolution, then the
// undo of it all and the release of the step's temporaries.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "actions/action_choose_piece.h"
#include "foundation/enumerations.h"
#include "game/action_group_list.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "support/scripted_game.h"
#include "support/warm_allocations.h"

namespace {

// Step 1: a choice among the enemy creatures on the board. Step 2: one
// bonus conquest point, and the chosen piece reported.
class mark_ability : public activated_ability {
public:
    mark_ability(piece* owner)
        : activated_ability(19101, owner, ACTIVATED_ABILITY_ACTIVATION_TYPE_SPAWN, 1) {
        desc = "Mark";
    }
    void reset(game_state* game) override {
        activated_ability::reset(game);
        game->journal_set_int(&state, 1);
    }
    bool resolve(game_state* game) override {
        if (state != 1) {
            game->add_bonus_conquest(player, 1);
            raise_resolved_for_piece(game, context_piece);
            game->journal_set_int(&state, 3);
            return false;
        }
        for (piece* p : game->all_pieces) {
            if (p->zone->id <= ZONE_GOLD_GRAVEYARD || !game->is_enemy_creature(player, p)) continue;
            action_choose_piece* choice = game->take_pooled<action_choose_piece>();
            choice->init(player, p, desc);
            offer_alternative(game, choice);
        }
        game->journal_set_int(&state, 2);
        return true;
    }
    void on_sub_action_done(game_state* game, action* child, bool) override {
        if (child->type_id == action_choose_piece::class_type_id)
            set_context_piece(game, static_cast<action_choose_piece*>(child)->piece);
    }
};

// When an ability is activated, one bonus spawn point.
class windfall_ability : public triggered_ability {
public:
    windfall_ability(piece* owner) : triggered_ability(19102, owner, EVENT_ID_ABILITY_ACTIVATED) {}
    void reset(game_state* game, void*) override { game->journal_set_int(&state, 1); }
    bool resolve(game_state* game) override {
        game->add_bonus_spawn_points(player, 1);
        game->journal_set_int(&state, 2);
        raise_resolved_untargeted(game);
        return false;
    }
};

struct bench_game {
    game_state game;
    player silver{"Silver"};
    player gold{"Gold"};
    piece warden{"Ashwarden"};
    piece hound{"Briarhound"};
    piece jack{"Cinderjack"};
    mark_ability mark{&warden};
    windfall_ability windfall{&hound};
    unpaid_activation activate;

    bench_game() : game(true) {
        seat_players(game, silver, gold);
        game.start_game_done = true;
        place(&warden, &silver, "ZONE_C3");
        place(&hound, &gold, "ZONE_C4");
        place(&jack, &gold, "ZONE_B2");
        warden.activated_abilities.push_back(&mark);
        hound.triggered_abilities.push_back(&windfall);
        mark.player = &silver;
        windfall.player = &gold;
        windfall.bind(&game, game.all_pieces);
        activate.player = &silver;
        activate.target = &mark;
        game.commit_frame(nullptr);
        game.init_depth_pools(2);
        game.search_depth = 1;
        silver.is_searching = true;
    }
    void place(piece* p, player* side, const char* zone_name) { place_piece(game, p, side, zone_name); }

    void step() {
        ++game.search_depth;
        int mark_frame = game.execute_action(&activate);
        game.execute_action(&windfall);
        game.execute_action(&mark);
        game.build_legal_actions();
        game.execute_action(game.legal_actions.back());
        game.execute_action(&mark);
        game.undo_to_frame(mark_frame);
        game.release_temporaries();
        --game.search_depth;
    }
};

void BM_AbilityResolutionStep(benchmark::State& state) {
    bench_game b;
    // Commits and undos pass the journal's list buffers around from frame to
    // frame; after a few steps every buffer has grown to what any frame of
    // the step needs.
    measure_warm_steps(state, 16, [&] { b.step(); }, "allocs", "a warm resolution step allocated memory");
}
BENCHMARK(BM_AbilityResolutionStep);

}  // namespace
