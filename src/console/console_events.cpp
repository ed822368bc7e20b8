// The console's event hook: the game's events become event lines, an
// attack roll shows in the status row, a computer opponent's moves can be
// paused on, and the screen is redrawn after each event.

#include "console/console_lock.h"
#include "console/front_end.h"

#include <cstdint>
#include <string>

#include <ncursesw/curses.h>

#include "console/console_input.h"
#include "console/console_screen.h"
#include "console/console_settings.h"
#include "console/console_state.h"
#include "console/played_score.h"
#include "foundation/dice.h"
#include "foundation/logging.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/zone_creation.h"
#include "journal/events/event_ids.h"
#include "journal/events/event_info_attack_dice_roll.h"
#include "players/player.h"

namespace {

// The ids the console listens to, in the order it registers them. The
// numbers without a name are events the engine sends under a plain number.
const int console_event_ids[] = {
    EVENT_ID_INFO,
    EVENT_ID_AI_TAKING_TURN,
    EVENT_ID_PLAYER_ROLLED_INITIATIVE,
    406,
    EVENT_ID_INITIATIVE_ONE_ROLLED_TOURNAMENT_RULES,
    EVENT_ID_BOTH_PLAYERS_ROLLED_INITIATIVE,
    407,
    EVENT_ID_ATTACK_DICE_ROLLED,
    EVENT_ID_ATTACK_DICE_REROLLED,
    EVENT_ID_ATTACK_DICE_CALCULATED,
    EVENT_ID_INITIATIVE_TIE,
    EVENT_ID_INITIATIVE_ONE_ROLLED_FIRST_TURN,
    EVENT_ID_TURN_ENDED,
    EVENT_ID_PIECE_MOVED,
    EVENT_ID_PIECE_SHIFTED,
    EVENT_ID_PIECE_DISRUPTED_NO_MOVE,
    EVENT_ID_PIECE_DISRUPTED_MOVED,
    EVENT_ID_PIECE_DESTROYED,
    EVENT_ID_PIECE_BANISHED,
    EVENT_ID_PIECE_SACRIFICED,
    EVENT_ID_ABILITY_ACTIVATED,
    EVENT_ID_ABILITY_TRIGGERED,
    EVENT_ID_DAMAGE_ASSIGNED,
    EVENT_ID_DAMAGE_NOT_ASSIGNED,
    EVENT_ID_AWARD_WON_TURN,
    EVENT_ID_PIECE_SPAWNING,
    EVENT_ID_NEW_TURN,
    EVENT_ID_CONQUEST_TIE,
    EVENT_ID_COMBAT_STARTED,
    EVENT_ID_PASS_ON_MAY,
    1005,
    EVENT_ID_PHASE_ENTER,
    EVENT_ID_PHASE_EXIT,
    EVENT_ID_COUNTER_ASSIGNED,
    1502,
    3005,
    206,
    EVENT_ID_VICTORY_POINT_AWARDED,
    603,
    // The game loop's end line: who won and why, or that nobody did.
    EVENT_ID_GAME_OVER,
};

bool anyone_searching(const game_state* game) {
    return (game->silver_player != nullptr && game->silver_player->is_searching) ||
           (game->gold_player != nullptr && game->gold_player->is_searching);
}

// Whether an event of the id (found in the data of an information message
// when info is set) becomes an event line when it has a text.
bool adds_line(int id, bool info, const std::string& text) {
    switch (id) {
    case EVENT_ID_TURN_ENDED:
    case EVENT_ID_PHASE_ENTER:
    case EVENT_ID_PHASE_EXIT:
        return false;
    case EVENT_ID_PIECE_ENTERED_PLAY:
    case EVENT_ID_PIECE_EXITED_PLAY:
    case EVENT_ID_PIECE_ENTERED_CELL:
    case EVENT_ID_PIECE_CHANGED_ZONE:
        return !info;
    case EVENT_ID_PIECE_MOVED:
        // Only a move given a cause text reports it before ": ".
        return text.find(':') != std::string::npos;
    default:
        return true;
    }
}

}  // namespace

void ui_add_event_line(const std::string& line) {
    if (line.empty())
        return;
    // The termination path reads the lines while it holds the console.
    console_lock hold;
    shown_event_line = static_cast<int>(event_lines.size());
    shown_event_part = 0;
    event_lines.push_back(line);
}

void ui_init_game(game_state* game) {
    console_pieces = game->all_pieces;
    event_hook = [](int event_id, game_state* g, const std::string& text, void* data) {
        ui_on_game_event(event_id, g, text, data);
    };
    for (int id : console_event_ids)
        game->register_event_listener(id, &event_hook);
    cell_names = cell_zone_names();
    // The dice that a human side rolls for real are typed in the console.
    ui_input_dice_roll_hook = ui_input_dice_roll;
    // The game has started: notices kept for a failed start are not needed.
    stop_keeping_notices();
    note_played_score(game);
    // Game creation may have printed messages (a missing configuration file,
    // say) over the screen that curses keeps; the first draw of the game
    // repaints the whole terminal, so that none of them is left on it.
    if (curses_active && !isendwin())
        clearok(curscr, TRUE);
}

void ui_on_game_event(int event_id, game_state* game, const std::string& text, void* data) {
    // A search's trial moves are not shown and cause no redraw.
    if (anyone_searching(game))
        return;
    console_lock hold;
    // What play has reached so far, for a termination during a later search.
    note_played_score(game);

    int id = event_id;
    bool info = false;
    if (event_id == EVENT_ID_INFO && data != nullptr) {
        id = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
        info = true;
    }

    if (!info && (id == EVENT_ID_ATTACK_DICE_ROLLED || id == EVENT_ID_ATTACK_DICE_REROLLED) && data != nullptr)
        attack_roll_text = join_dice_faces(static_cast<event_info_attack_dice_roll*>(data)->dice);

    bool pause = false;
    if (!info && id == EVENT_ID_PIECE_MOVED && data != nullptr) {
        const piece* moved = static_cast<const piece*>(data);
        pause = moved->controller != nullptr && !moved->controller->is_human;
    }

    if (adds_line(id, info, text))
        ui_add_event_line(text);

    if (!curses_active || main_window == nullptr)
        return;
    if (pause && pause_mode != 0)
        ui_show_message_and_wait(game, "Press space key to continue...");
    // Without the UI (-u) the game is not held up for the terminal: its
    // screen is drawn while the terminal has room for it. What a person
    // answers (a menu, the pause, the dice box) still waits for the room.
    if (show_ui)
        ui_draw_screen(game, no_actions, false, "");
    else
        ui_draw_screen_if_room(game);
}

void ui_show_message_and_wait(game_state* game, const std::string& message) {
    const int row = ui_prompt_row();
    // Keys typed before the message showed answer nothing.
    flushinp();
    for (;;) {
        ui_draw_screen(game, no_actions, false, "");
        mvwaddstr(main_window, row, 0, blank_line.c_str());
        wrefresh(main_window);
        mvwaddstr(main_window, row, 0, message.c_str());
        const int key = ui_read_key(main_window);
        if (key == ' ')
            return;
        ui_handle_key(game, key, no_actions, "");
    }
}
