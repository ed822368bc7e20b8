#pragma once

#include <string>
#include <vector>

// Breaks the text into rows for a window: at most first_width columns in
// the first row and width in every later one, broken at blanks, the columns
// counted as the screen shows the text (text_columns). The blanks at a
// break are dropped; a word longer than a whole row is cut between its
// characters where the row ends. An empty text gives one empty row. Widths
// below 1 count as 1.
std::vector<std::string> wrap_words(const std::string& text, int width, int first_width);

// The same with one width for every row.
std::vector<std::string> wrap_words(const std::string& text, int width);
