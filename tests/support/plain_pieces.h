#pragma once

#include "support/temp_dir.h"

// The two plain creatures (no abilities) that program runs of the console
// tests play with: Reed Runner, of valor, and Ash Hound, of fear. Written
// under pieces/test of the directory, where a run from it finds them.
inline void write_reed_runner(const temp_dir& directory) {
    directory.write("pieces/test/reed_runner.qpd",
                    "<piece><name>Reed Runner</name><power>2</power><defense>1</defense><life>2</life>"
                    "<spawn_cost>1</spawn_cost><aspect_cost_valor>1</aspect_cost_valor>"
                    "<util_name>reed_runner</util_name></piece>");
}

inline void write_ash_hound(const temp_dir& directory) {
    directory.write("pieces/test/ash_hound.qpd",
                    "<piece><name>Ash Hound</name><power>3</power><defense>1</defense><life>1</life>"
                    "<spawn_cost>1</spawn_cost><aspect_cost_fear>1</aspect_cost_fear>"
                    "<util_name>ash_hound</util_name></piece>");
}
