#include "console/text_columns.h"

#include <cstddef>
#include <cstring>
#include <cwchar>
#include <langinfo.h>

namespace {

// One character of a text as the screen shows it: the bytes it takes, the
// columns it takes, and whether it is shown as it is (or replaced).
struct shown_character {
    std::size_t length;
    int columns;
    bool shown;
};

bool is_continuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// The code point of the UTF-8 character at the index, with its length in
// bytes; a length of 0 when the bytes there form no character (a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate,
// or a value past U+10FFFF).
char32_t decode(const std::string& text, std::size_t at, std::size_t& length) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    length = 0;
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    std::size_t count = 0;
    char32_t code = 0;
    char32_t lowest = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        count = 2;
        code = lead & 0x1f;
        lowest = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        count = 3;
        code = lead & 0x0f;
        lowest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        count = 4;
        code = lead & 0x07;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + count > text.size())
        return 0;
    for (std::size_t i = 1; i < count; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[at + i]);
        if (!is_continuation(byte))
            return 0;
        code = (code << 6) | (byte & 0x3f);
    }
    if (code < lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;
    length = count;
    return code;
}

shown_character character_at(const std::string& text, std::size_t at, bool utf8) {
    std::size_t length = 0;
    const char32_t code = decode(text, at, length);
    if (length == 0)
        return {1, 1, false};
    if (code >= 0x80 && !utf8)
        return {length, 1, false};
    const int width = wcwidth(static_cast<wchar_t>(code));
    if (width < 0)
        return {length, 1, false};
    return {length, width, true};
}

}  // namespace

bool screen_draws_utf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

int text_columns(const std::string& text) {
    const bool utf8 = screen_draws_utf8();
    int columns = 0;
    for (std::size_t at = 0; at < text.size();) {
        const shown_character c = character_at(text, at, utf8);
        columns += c.columns;
        at += c.length;
    }
    return columns;
}

std::size_t character_length(const std::string& text, std::size_t at) {
    std::size_t length = 0;
    decode(text, at, length);
    return length == 0 ? 1 : length;
}

int text_characters(const std::string& text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) at += character_length(text, at);
    return count;
}

std::string cut_to_columns(const std::string& text, int columns) {
    const bool utf8 = screen_draws_utf8();
    int used = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const shown_character c = character_at(text, at, utf8);
        if (used + c.columns > columns)
            break;
        used += c.columns;
        at += c.length;
    }
    // Combining marks take no column and so never end the cut early: they
    // stay with the character before them, and a text cut to no column at
    // all is empty.
    return columns < 1 ? std::string() : text.substr(0, at);
}

std::string screen_text(const std::string& text) {
    const bool utf8 = screen_draws_utf8();
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const shown_character c = character_at(text, at, utf8);
        if (c.shown) {
            shown.append(text, at, c.length);
        } else {
            const char byte = text[at];
            shown += byte == '\t' || byte == '\n' || byte == '\r' ? ' ' : '?';
        }
        at += c.length;
    }
    return shown;
}
