#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "players/player.h"
#include "turns/phase.h"
#include "turns/phase_sequence.h"

class piece;

// A phase that offers whatever the test puts in offered.
class scripted_phase : public phase {
public:
    std::vector<action*> offered;
    int builds = 0;

    action_group* handle(game_state* game, phase_step step) override;
};

// A game state with both players, the turn's eight phases (all scripted)
// and pieces placed directly, without the journal, as a starting position.
// Pieces get their stable index in the order they are added.
struct test_game {
    game_state game;
    player silver;
    player gold;
    scripted_phase phase_object;
    std::vector<std::unique_ptr<piece>> pieces;

    test_game();
    ~test_game();

    // A piece of the owner (and controller) standing in the named zone
    // ("ZONE_C3", "ZONE_SILVER_RESERVES", ...).
    piece* add_piece(player* owner, const std::string& name, const std::string& zone_name);
    // Moves the phase sequence to the phase with the id.
    void set_phase(int phase_id);
    // Seats the (computer) player as Silver in place of silver, facing gold.
    void seat_silver(player& computer);
    // Silver's first action phase as inside a step of the game loop: the
    // game has started, Silver acts first, no cell scores, and the search
    // pools reach pool_depth.
    void start_action_phase(int pool_depth);
};
