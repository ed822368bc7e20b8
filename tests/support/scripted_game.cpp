/*
 * Builds games by hand for benchmarks and tests: players are seated with their side's zones, a
 * turn of phases is made and positioned, pieces are placed directly, and abilities are activated
 * without cost. play_on drives stacked or queued work, and the undo helpers wrap a use in
 * committed journal frames one search depth deeper, then roll it back.
 */
#include "support/scripted_game.h"

#include <string>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "actions/action_activate_ability.h"
#include "foundation/enumerations.h"
#include "game/action_group_list.h"
#include "game/activation_payer.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone.h"
#include "journal/events/event_entity.h"
#include "journal/events/event_ids.h"
#include "players/player.h"
#include "turns/phase.h"
#include "turns/phase_sequence.h"

void seat_players(game_state& game, player& silver, player& gold) {
    silver.is_silver = true;
    silver.opponent = &gold;
    gold.opponent = &silver;
    game.silver_player = &silver;
    game.gold_player = &gold;
}

void give_side_zones(game_state& game, player& silver, player& gold) {
    silver.reserves = game.silver_reserves;
    silver.graveyard = game.silver_graveyard;
    silver.out_of_play = game.silver_out_of_play;
    gold.reserves = game.gold_reserves;
    gold.graveyard = game.gold_graveyard;
    gold.out_of_play = game.gold_out_of_play;
}

phase_sequence* make_turn_phases(phase* every, phase* spawn) {
    std::vector<int> ids;
    std::vector<std::string> names;
    std::vector<phase*> phases;
    // Walks every id from initiative to conquest, so the ids must run without gaps; each gets the
    // same name and the every object, unless it is a spawn position and spawn is given.
    for (int id = PHASE_ID_INITIATIVE; id <= PHASE_ID_CONQUEST; ++id) {
        ids.push_back(id);
        names.push_back("phase");
        const bool spawning = id == PHASE_ID_SPAWN_P1 || id == PHASE_ID_SPAWN_P2;
        phases.push_back(spawning && spawn != nullptr ? spawn : every);
    }
    return new phase_sequence(ids, names, phases);
}

void start_scripted_game(game_state& game, player& silver, player& gold, phase* every, int phase_id) {
    seat_players(game, silver, gold);
    give_side_zones(game, silver, gold);
    game.phases = make_turn_phases(every);
    // current holds a place in the sequence, not a phase id, hence the lookup.
    game.phases->current = game.phases->index_of_phase_id(phase_id);
    game.start_game_done = true;
}

void silver_acts_first(game_state& game, player& silver, player& gold) {
    game.first_player = game.action_first_player = &silver;
    game.second_player = game.action_second_player = &gold;
}

void place_piece(game_state& game, piece* p, player* side, const char* zone_name) {
    // The index is the piece's position in all_pieces, taken before it is appended.
    p->index = static_cast<int>(game.all_pieces.size());
    p->owner = p->controller = side;
    p->zone = game.get_zone_by_name(zone_name);
    p->zone->pieces.push_back(p);
    side->pieces.push_back(p);
    game.all_pieces.push_back(p);
}

bool unpaid_activation::execute(game_state* game, action_group_list& out) {
    // Mirrors the activation steps without a cost: the ability is prepared for the acting player
    // and owner's zone, the activation event is announced, then the ability is offered to the
    // caller as a single-action group.
    target->restore_player(game);
    target->set_player(game, player);
    target->set_activation_zone(game, target->owner->zone);
    target->set_activating_action(game, this);
    event_entity::notify_event(EVENT_ID_ABILITY_ACTIVATED, game, target);
    target->reset(game);
    out.push_back(game->make_single_action_group(target));
    return false;
}

void activate_without_paying(game_state& game, player* side, activated_ability* a) {
    action_activate_ability* activation = game.take_pooled<action_activate_ability>();
    activation->init(side, side, a, 0, false, activation_payer());
    game.execute_action(activation);
}

void play_on(game_state& game, bool take_last, int most_builds) {
    for (int build = 0; build < most_builds; ++build) {
        // Stops once nothing is stacked or queued; a build that offers nothing still counts, so
        // most_builds bounds the loop even when no action comes.
        if (game.resolution_stack.empty() && game.triggered_queue.empty()) break;
        game.build_legal_actions();
        if (game.legal_actions.empty()) continue;
        game.execute_action(take_last ? game.legal_actions.back() : game.legal_actions.front());
    }
}

void use_and_undo(game_state& game, const std::function<void()>& use) {
    // The frame committed before the use is the mark to undo to; the second commit closes the
    // use's changes so the undo covers them.
    ++game.search_depth;
    const int first = game.commit_frame(nullptr);
    use();
    game.commit_frame(nullptr);
    game.undo_to_frame(first);
    game.release_temporaries();
    --game.search_depth;
}

void use_each_both_ways(game_state& game, const std::vector<std::function<void(bool)>>& uses) {
    for (const std::function<void(bool)>& u : uses) {
        // Each use runs twice, false then true, each run undone, so both start from the same
        // position.
        use_and_undo(game, [&u] { u(false); });
        use_and_undo(game, [&u] { u(true); });
    }
}
