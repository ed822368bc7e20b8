#include "console/text_wrapping.h"

#include <algorithm>
#include <cstddef>

std::vector<std::string> wrap_words(const std::string& text, int width, int first_width) {
    std::vector<std::string> rows;
    std::string row;
    std::size_t room = static_cast<std::size_t>(std::max(1, first_width));
    const std::size_t later_room = static_cast<std::size_t>(std::max(1, width));
    const auto finish_row = [&]() {
        rows.push_back(row);
        row.clear();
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
        // The blanks before the word, as the text has them, unless the word
        // starts a row.
        std::size_t blanks_from = at;
        while (blanks_from > 0 && text[blanks_from - 1] == ' ')
            --blanks_from;
        const std::string blanks = row.empty() ? std::string() : text.substr(blanks_from, at - blanks_from);
        if (row.size() + blanks.size() + word.size() <= room) {
            row += blanks + word;
        } else {
            if (!row.empty())
                finish_row();
            // A word wider than a row fills rows of its own, cut where
            // each ends.
            while (word.size() > room) {
                row = word.substr(0, room);
                word.erase(0, room);
                finish_row();
            }
            row = word;
        }
        at = end;
    }
    if (!row.empty() || rows.empty())
        rows.push_back(row);
    return rows;
}

std::vector<std::string> wrap_words(const std::string& text, int width) { return wrap_words(text, width, width); }
