/*
 * Pins down the text helpers that the rules reader relies on: integer reading with clamping,
 * case-blind "true" detection, a strict suffix test and ASCII-only lower-casing.
 */
#include <climits>

#include <gtest/gtest.h>

#include "foundation/text_utils.h"

TEST(TextToInt, ReadsLikeAtoiAndClampsOutOfRange)
{
    struct {
        const char* text;
        int expected;
    } cases[] = {
        {"42", 42},
        {" -2 ", -2},
        {"\t+7", 7},
        {"3x", 3},
        {"3 creatures", 3},
        {"x3", 0},
        {"many", 0},
        {"", 0},
        {"-", 0},
        {"- 5", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999999999", INT_MAX},
        {"-0000000000000000000000000000012", -12},
    };
    // Leading blanks and one sign are skipped, then digits are read up to the first other
    // character; no digit right after the sign gives 0, as in "- 5". Leading zeros never count
    // towards overflow, so the long "-000…12" still gives -12.
    for (const auto& c : cases)
        EXPECT_EQ(text_to_int(c.text), c.expected) << "text '" << c.text << "'";
    EXPECT_EQ(text_to_int(static_cast<const char*>(nullptr)), 0);
}

TEST(StringToBool, OnlyTrueInAnyCaseIsTrue)
{
    EXPECT_TRUE(string_to_bool("true"));
    EXPECT_TRUE(string_to_bool("TRUE"));
    EXPECT_TRUE(string_to_bool("True"));
    // No trimming or prefix match: " true" and "truex" are both false.
    for (const char* text : {"1", "yes", "false", "", " true", "truex"})
        EXPECT_FALSE(string_to_bool(text)) << "text '" << text << "'";
}

TEST(EndsWith, NeedsAStrictlyLongerText)
{
    // An equal text does not count, nor does an empty text with an empty suffix, yet any non-empty
    // text ends with the empty suffix.
    EXPECT_FALSE(ends_with("abc", "abc"));
    EXPECT_TRUE(ends_with("xabc", "abc"));
    EXPECT_FALSE(ends_with("abcx", "abc"));
    EXPECT_FALSE(ends_with("bc", "abc"));
    EXPECT_TRUE(ends_with("a", ""));
    EXPECT_FALSE(ends_with("", ""));
}

TEST(ToLowerCopy, ChangesOnlyAToZ)
{
    EXPECT_EQ(to_lower_copy("Brass SENTINEL 3"), "brass sentinel 3");
    // Bytes outside A to Z pass unchanged, so multi-byte UTF-8 text comes back byte for byte as
    // given.
    EXPECT_EQ(to_lower_copy("\xC3\x89t\xC3\xA9"), "\xC3\x89t\xC3\xA9");
}
