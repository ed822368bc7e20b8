/*
 * Turns text into ints without ever overflowing, either leniently in the atoi manner or strictly
 * over the whole text, and also holds the program's small text helpers: a boolean parse, ASCII
 * lower-casing, a suffix test and a file probe.
 */
#include "foundation/text_utils.h"

#include <climits>
#include <cstdio>

int text_to_int(const char* text)
{
    if (text == nullptr)
        return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    // Accumulate the magnitude, stopping to grow once it is past the int
    // range so that no digit string, however long, can overflow.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Once past the limit, the magnitude stops growing and later digits are skipped; it never
        // exceeds limit * 10 + 9, so "99999999999" ends clamped to INT_MAX.
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (*p - '0');
    }
    if (magnitude > limit)
        magnitude = limit;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int text_to_int(const std::string& text)
{
    return text_to_int(text.c_str());
}

bool text_to_whole_int(const char* text, int& out)
{
    if (text == nullptr)
        return false;
    const char* p = text;
    // Unlike text_to_int, no white space is skipped, and a lone sign fails the digit test below.
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    if (*p < '0' || *p > '9')
        return false;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        // The test runs after each digit, so "2147483648" fails while "-2147483648" gives INT_MIN.
        if (magnitude > limit)
            return false;
    }
    // Trailing characters, even one blank as in "12 ", make the whole text fail with out
    // untouched.
    if (*p != '\0')
        return false;
    out = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

bool string_to_bool(std::string text)
{
    return to_lower_copy(text) == "true";
}

bool ends_with(const std::string& text, const std::string& suffix)
{
    // The strict comparison makes equal texts false and keeps the subtraction from going below
    // zero.
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string to_lower_copy(const std::string& text)
{
    std::string copy = text;
    for (char& c : copy) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return copy;
}

bool file_exists(const std::string& path)
{
    // A file that exists but cannot be opened for reading counts as missing.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}
