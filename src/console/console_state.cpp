/*
 * Defines the console's shared globals and its teardown helpers. restore_terminal gives the
 * terminal back at most once. delete_console_windows frees the board, panel and info windows so
 * the next draw rebuilds them. forget_console_windows does that and also clears the per-game
 * state.
 */
#include "console/console_state.h"

#include <ncursesw/curses.h>

#include "console/cell_view.h"
#include "foundation/logging.h"

bool curses_active = false;
WINDOW* main_window = nullptr;
piece* selected_piece = nullptr;
cell_view* cell_views[5][5] = {};
WINDOW* silver_panel_window = nullptr;
WINDOW* gold_panel_window = nullptr;
WINDOW* info_window = nullptr;
std::vector<std::string> cell_names;
std::vector<std::string> event_lines;
int shown_event_line = 0;
int shown_event_part = 0;
int action_scroll = 0;
std::string silver_initiative_text;
std::string gold_initiative_text;
std::string attack_roll_text;
const std::string blank_line(80, ' ');
const std::vector<action*> no_actions;
std::vector<piece*> console_pieces;
event_listener event_hook;

int attr_cell_name = 0;
int attr_valor = 0;
int attr_fear = 0;
int attr_passion = 0;
int attr_madness = 0;
int attr_multi_aspect = 0;
int attr_no_aspect = 0;
int attr_valor_selected = 0;
int attr_fear_selected = 0;
int attr_passion_selected = 0;
int attr_madness_selected = 0;
int attr_multi_aspect_selected = 0;
int attr_no_aspect_selected = 0;
int attr_portal_cell_name = 0;
int attr_silver_initiative = 0;
int attr_gold_initiative = 0;
int attr_attack_roll = 0;
int attr_silver_title = 0;
int attr_gold_title = 0;

// The isendwin check lets atexit, the terminate handler, the fatal-exit hook and ui_shutdown each
// call this without ending curses twice.
void restore_terminal() {
    if (!curses_active || isendwin())
        return;
    echo();
    endwin();
    screen_owns_terminal = false;
}

namespace {

// Takes the pointer by reference so the caller's global is nulled, making a second call a no-op.
void forget_window(WINDOW*& window) {
    if (window != nullptr)
        delwin(window);
    window = nullptr;
}

}  // namespace

void delete_console_windows() {
    for (auto& row : cell_views) {
        for (cell_view*& view : row) {
            // A view's window is freed before the view itself; the null check covers cells not yet
            // made.
            if (view != nullptr)
                forget_window(view->window);
            delete view;
            view = nullptr;
        }
    }
    forget_window(silver_panel_window);
    forget_window(gold_panel_window);
    forget_window(info_window);
}

void forget_console_windows() {
    delete_console_windows();
    selected_piece = nullptr;
    cell_names.clear();
    event_lines.clear();
    shown_event_line = 0;
    shown_event_part = 0;
    action_scroll = 0;
    silver_initiative_text.clear();
    gold_initiative_text.clear();
    attack_roll_text.clear();
    console_pieces.clear();
}
