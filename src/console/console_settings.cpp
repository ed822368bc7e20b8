/*
 * Default values of the console settings, which option parsing overwrites.
 */
#include "console/console_settings.h"

int cell_width = 13;
int cell_height = 6;
int action_area_height = 6;
int pause_mode = 0;
bool show_board = true;
bool show_ui = true;
