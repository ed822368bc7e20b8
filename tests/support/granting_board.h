#pragma once

#include <string>
#include <vector>

#include "support/runner_game.h"
#include "journal/events/event_listener.h"
#include "support/log_capture.h"

class ability;
class activated_ability;
class game_state;
class piece;
class static_ability;
class triggered_ability;

// A small board for abilities that grant abilities: Silver's Keeper (A),
// power 2, in C3 and Gold's Raider (B), power 1, in D4, in the turn's first
// spawn phase with Silver to act and 3 spawn points in Silver's pool, as the
// main game. Tests add their abilities,
// bind them and then call start, which closes the starting position into a
// frame. The game's log goes to a scratch file.
struct granting_board {
    log_capture log;
    runner_game g;
    game_state* game;
    piece* keeper;
    piece* raider;
    // A copy of each ability-resolved report heard, while record_reports
    // is set.
    struct report {
        int ability_type_id;
        ability* source;
        std::vector<piece*> targets;
        bool untargeted;
    };
    std::vector<report> reports;
    bool record_reports = true;
    event_listener report_listener;
    // The number of the frame start closed.
    int start_frame = 0;

    granting_board();

    // Gives the ability its owner's side, as loading does, and binds it.
    void load(ability* a);
    void start();

    // Activates the ability for its owner's controller without paying and
    // executes it once, as the engine does; each is a frame.
    void activate(activated_ability* a);
    // Executes the legal action whose text is given; false when none has it.
    bool choose(const std::string& text);
    // The texts of the legal actions of the moment.
    std::vector<std::string> legal();
    // Moves the queued trigger groups onto the stack and executes what
    // comes to the top until the stack is empty (at most 20 actions).
    void resolve_queued();
    // Tells the listeners of the event (as the game does when it happens).
    void notify(int event_id);
    // A plain move with the zone events.
    void move(piece* p, const std::string& zone_name);

    std::vector<static_ability*> statics(piece* p);
    std::vector<triggered_ability*> triggered(piece* p);
    std::vector<activated_ability*> activated(piece* p);
    int power(piece* p);
    // The texts of the spawn phase's actions for Silver.
    std::vector<std::string> spawn_offers();
    // Closes the open records and undoes back to the state right after the
    // frame (that frame kept).
    void undo_after(int frame);
};
