#pragma once

#include <string>
#include <utility>
#include <vector>

class action;

// The texts of an effect's sources, kept by a pooled effect from one use to
// the next. Effects whose description quotes their source ask it here: a
// source's text is read once, the first time the effect is handed that
// source, so a warm search that hands the same effect to any of the
// abilities it has served before builds the description without
// allocating. The text of an ability (its name, or its piece's name) does
// not change during a game.
class source_text_cache {
public:
    source_text_cache();

    // The source's own text (its to_string); empty for no source. The
    // reference holds until the next call.
    const std::string& text_of(const action* source);

private:
    // Sources in the order first seen, with their texts.
    std::vector<std::pair<const action*, std::string>> texts_;
    const std::string empty_;
};
