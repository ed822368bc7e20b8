/*
 * Checks how wrap_words splits text into rows no wider than a given width, with a separate width
 * for the first row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text_wrapping.h"

namespace {

TEST(TextWrapping, BreaksAtBlanksAndCutsOnlyWordsLongerThanARow) {
    typedef std::vector<std::string> rows;
    const struct {
        const char* what;
        std::string text;
        int width;
        // Only the first row is held to first_width: in the narrower-first-row case a width of 3
        // gives "one", and "two three" then fits the row width of 9.
        int first_width;
        rows expected;
    } cases[] = {
        {"fits", "each creature", 13, 13, {"each creature"}},
        {"breaks before the word that does not fit", "each creature here", 10, 10, {"each", "creature", "here"}},
        {"a word as long as the row", "abcde fghij", 5, 5, {"abcde", "fghij"}},
        {"blanks inside a row kept, at a break dropped", "a  b   c", 4, 4, {"a  b", "c"}},
        {"leading and trailing blanks dropped", "  ab  ", 4, 4, {"ab"}},
        {"a word longer than a row is cut", "abcdefghij k", 4, 4, {"abcd", "efgh", "ij k"}},
        {"a narrower first row", "one two three", 9, 3, {"one", "two three"}},
        {"empty text", "", 5, 5, {""}},
        {"no width", "ab", 0, 0, {"a", "b"}},
    };
    // A width of 0 still puts one character on each row, and empty text still yields one empty row
    // rather than none.
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, wrap_words(c.text, c.width, c.first_width)) << c.what;
}

}  // namespace
