/*
 * Case-folding equality and substring search, comparing byte by byte through fold_byte.
 */
#include "conditions/folded_text.h"

#include <cstddef>

bool folded_equals(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold_byte(a[i]) != fold_byte(b[i])) return false;
    }
    return true;
}

bool folded_contains(const std::string& text, const std::string& part) {
    // This guard also keeps the unsigned subtraction below from wrapping.
    if (part.size() > text.size()) return false;
    // The last offset at which part still fits: a 5-byte text and a 2-byte part give starts 0 to
    // 3, and an empty part matches at start 0.
    const std::size_t last_start = text.size() - part.size();
    for (std::size_t start = 0; start <= last_start; ++start) {
        std::size_t i = 0;
        while (i < part.size() && fold_byte(text[start + i]) == fold_byte(part[i])) ++i;
        if (i == part.size()) return true;
    }
    return false;
}
