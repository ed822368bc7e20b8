#pragma once

#include <string>

typedef struct _win_st WINDOW;
class zone;

// What the screen keeps of one board cell: its window, its zone and the
// label written in the window's top border (the zone's name, "A1" .. "E5").
struct cell_view {
    WINDOW* window;
    ::zone* zone;
    std::string label;
};
