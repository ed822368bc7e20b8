#include "console/text_wrapping.h"

#include <algorithm>
#include <cstddef>

#include "console/text_columns.h"

std::vector<std::string> wrap_words(const std::string& text, int width, int first_width) {
    std::vector<std::string> rows;
    std::string row;
    int row_columns = 0;
    int room = std::max(1, first_width);
    const int later_room = std::max(1, width);
    const auto finish_row = [&]() {
        rows.push_back(row);
        row.clear();
        row_columns = 0;
        room = later_room;
    };

    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos)
            end = text.size();
        std::string word = text.substr(at, end - at);
        int word_columns = text_columns(word);
        // The blanks before the word, as the text has them, unless the word
        // starts a row.
        std::size_t blanks_from = at;
        while (blanks_from > 0 && text[blanks_from - 1] == ' ')
            --blanks_from;
        const std::string blanks = row.empty() ? std::string() : text.substr(blanks_from, at - blanks_from);
        const int blank_columns = static_cast<int>(blanks.size());
        if (row_columns + blank_columns + word_columns <= room) {
            row += blanks + word;
            row_columns += blank_columns + word_columns;
        } else {
            if (!row.empty())
                finish_row();
            // A word wider than a row fills rows of its own, cut between
            // its characters where each ends; a wide character in a row of
            // one column takes that row for itself (no character takes
            // more than two).
            while (word_columns > room) {
                std::string part = cut_to_columns(word, room);
                if (part.empty())
                    part = cut_to_columns(word, 2);
                row = part;
                word.erase(0, part.size());
                word_columns = text_columns(word);
                finish_row();
            }
            row = word;
            row_columns = word_columns;
        }
        at = end;
    }
    if (!row.empty() || rows.empty())
        rows.push_back(row);
    return rows;
}

std::vector<std::string> wrap_words(const std::string& text, int width) { return wrap_words(text, width, width); }
