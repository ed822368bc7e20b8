#pragma once

#include <string>

class action;

// The text of an effect's source, kept by a pooled effect from one use to
// the next. Effects whose description quotes their source ask it here: the
// source's text is read again only when the source is another object, so a
// warm search that hands the same effect to the same ability again builds
// the description without allocating. The text of an ability (its name, or
// its piece's name) does not change during a game.
class source_text_cache {
public:
    source_text_cache();

    // The source's own text (its to_string); empty for no source.
    const std::string& text_of(const action* source);

private:
    const action* source_;
    std::string text_;
};
