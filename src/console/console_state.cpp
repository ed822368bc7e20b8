#include "console/console_state.h"

#include <curses.h>

bool curses_active = false;
WINDOW* main_window = nullptr;
piece* selected_piece = nullptr;
std::vector<std::string> event_lines;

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

void restore_terminal() {
    if (!curses_active || isendwin())
        return;
    echo();
    endwin();
}
