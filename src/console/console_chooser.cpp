// The human chooser: a numbered menu of the legal actions, read from the
// keyboard, and the keys that browse the screen meanwhile.

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <poll.h>
#include <string>
#include <vector>

#include <ncursesw/curses.h>

#include "console/console_input.h"
#include "console/console_input_closed.h"
#include "console/console_lock.h"
#include "console/console_screen.h"
#include "console/console_state.h"
#include "console/front_end.h"
#include "foundation/text_utils.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"

namespace {

const int key_enter = 10;
const int key_tab = 9;
const int key_space = 32;

// The typed menu number: at most this many digits are kept. A longer number
// cannot name an action and is refused.
const std::size_t typed_number_room = 255;

// The menu number that the typed digits name, or -1 when they name none of
// the count actions (nothing typed, too many digits, or a number of count or
// more).
int typed_menu_index(const std::string& digits, bool overflowed, std::size_t count) {
    if (digits.empty() || overflowed)
        return -1;
    std::size_t value = 0;
    for (char digit : digits) {
        value = value * 10 + static_cast<std::size_t>(digit - '0');
        if (value >= count)
            return -1;
    }
    return static_cast<int>(value);
}

bool is_digit_key(int key) { return key >= '0' && key <= '9'; }

// The key curses has already received or that is waiting at the input, read
// without waiting for one to come; ERR when there is none.
int key_at_hand(WINDOW* window) {
    const int delay = wgetdelay(window);
    wtimeout(window, 0);
    const int key = wgetch(window);
    wtimeout(window, delay);
    return key;
}

// The detail view of the selected piece: another piece's tag shows that
// piece, any other key closes the view.
void show_piece_details(game_state* game, const std::vector<action*>& actions, const std::string& caption) {
    noecho();
    while (selected_piece != nullptr) {
        WINDOW* details = ui_draw_piece_details(game, selected_piece);
        const int key = ui_read_key(main_window);
        const bool next = key >= 0 && key < 256 && ui_select_piece_by_tag(static_cast<char>(key));
        ui_draw_screen(game, actions, false, caption);
        if (details != nullptr)
            delwin(details);
        if (!next)
            break;
    }
    echo();
}

}  // namespace

int terminal_input_fd = -1;

int ui_read_key(WINDOW* window) {
    int interrupted = 0;
    if (terminal_input_fd < 0) {
        // Nothing to wait on outside curses: the read waits with the console
        // held.
        for (;;) {
            errno = 0;
            const int key = wgetch(window);
            if (key != ERR)
                return key;
            // A blocking read answers ERR only when it was interrupted or
            // when no key can come any more.
            if (errno != EINTR || ++interrupted > interrupted_read_retries)
                throw console_input_closed();
        }
    }
    // Curses is asked only for a key it has or that is waiting, with the
    // console held: what it draws first and the echo of the key reach the
    // terminal while the program still owns it. The console is let go only
    // around the wait for input, which makes no curses call.
    bool input_waiting = false;
    for (;;) {
        console_lock::give_way_to_exit();
        errno = 0;
        const int key = key_at_hand(window);
        if (key != ERR)
            return key;
        // Input was waiting, yet no key came of it: the input has ended, or
        // it fails.
        if (input_waiting && (errno != EINTR || ++interrupted > interrupted_read_retries))
            throw console_input_closed();
        pollfd input = {terminal_input_fd, POLLIN, 0};
        int ready = 0;
        {
            console_lock::key_wait waiting;
            ready = poll(&input, 1, -1);
        }
        input_waiting = false;
        if (ready < 0) {
            // A resize, say: the next read answers it.
            if (errno != EINTR || ++interrupted > interrupted_read_retries)
                throw console_input_closed();
            continue;
        }
        // Hung up with nothing left to read, or an input that cannot be read.
        if ((input.revents & POLLIN) == 0)
            throw console_input_closed();
        input_waiting = true;
    }
}

piece* ui_find_piece_by_tag(char c) {
    const std::string tag(1, c);
    for (piece* p : console_pieces) {
        if (p != nullptr && p->tag == tag)
            return p;
    }
    return nullptr;
}

bool ui_select_piece_by_tag(char c) {
    piece* found = ui_find_piece_by_tag(c);
    if (found == nullptr)
        return false;
    selected_piece = found;
    return true;
}

void ui_step_event_line(int step) {
    shown_event_part = 0;
    const int count = static_cast<int>(event_lines.size());
    if (count == 0) {
        shown_event_line = 0;
        return;
    }
    for (;;) {
        shown_event_line = std::max(0, shown_event_line + step);
        shown_event_line = std::min(shown_event_line, count - 1);
        const bool thinking = ends_with(event_lines[static_cast<std::size_t>(shown_event_line)], "is thinking...");
        const bool can_move = step < 0 ? shown_event_line > 0 : step > 0 && shown_event_line < count - 1;
        if (!thinking || !can_move)
            return;
    }
}

void ui_step_event_row(int step) {
    const int parts = ui_event_line_part_count(shown_event_line);
    shown_event_part = std::max(0, std::min(shown_event_part, parts - 1));
    if (step > 0 && shown_event_part + 1 < parts) {
        ++shown_event_part;
        return;
    }
    if (step < 0 && shown_event_part > 0) {
        --shown_event_part;
        return;
    }
    const int line = shown_event_line;
    const int part = shown_event_part;
    ui_step_event_line(step);
    if (shown_event_line == line) {
        // At the oldest or newest line: the row stays where it was.
        shown_event_part = part;
        return;
    }
    // Going back, a long line is met at its end, so that the parts read on
    // in order.
    if (step < 0)
        shown_event_part = ui_event_line_part_count(shown_event_line) - 1;
}

void ui_handle_key(game_state* game, int key, const std::vector<action*>& actions, const std::string& caption) {
    // Only characters can be tags: curses' codes for function keys are not.
    if (key >= 0 && key < 256)
        ui_select_piece_by_tag(static_cast<char>(key));
    switch (key) {
    case key_tab:
        show_piece_details(game, actions, caption);
        break;
    case KEY_UP:
        --action_scroll;
        break;
    case KEY_DOWN:
        ++action_scroll;
        break;
    case KEY_LEFT:
        ui_step_event_row(-1);
        break;
    case KEY_RIGHT:
        ui_step_event_row(1);
        break;
    case key_space:
        ui_draw_screen(game, no_actions, true, "");
        break;
    default:
        break;
    }
}

action* ui_choose_action(const std::string& caption, game_state* game, const std::vector<action*>& actions) {
    console_lock hold;
    // Keys typed while a computer thought, or before this menu showed, would
    // choose on a menu the player never saw: they are dropped.
    flushinp();
    action_scroll = 0;
    ui_draw_screen(game, actions, false, caption);

    std::string digits;
    digits.reserve(typed_number_room);
    bool overflowed = false;
    for (;;) {
        const int key = ui_read_key(main_window);
        if (key == key_enter || key == KEY_ENTER) {
            const int index = typed_menu_index(digits, overflowed, actions.size());
            if (index >= 0 && actions[static_cast<std::size_t>(index)] != nullptr)
                return actions[static_cast<std::size_t>(index)];
        } else if (is_digit_key(key)) {
            if (digits.size() < typed_number_room)
                digits.push_back(static_cast<char>(key));
            else
                overflowed = true;
            continue;
        }
        digits.clear();
        overflowed = false;
        ui_handle_key(game, key, std::vector<action*>(actions), caption);
        ui_draw_screen(game, actions, false, caption);
    }
}

action* ui_silver_choose_action(game_state* game, std::vector<action*>& actions, counterpart_lists*, void*) {
    return ui_choose_action(game->silver_player->name, game, actions);
}

action* ui_gold_choose_action(game_state* game, std::vector<action*>& actions, counterpart_lists*, void*) {
    return ui_choose_action(game->gold_player->name, game, actions);
}
