#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text_columns.h"
#include "console/text_wrapping.h"
#include "support/character_locale.h"

namespace {

TEST(TextColumns, CharactersAreCountedAndCutByTheColumnsTheyTake) {
    const character_locale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.taken());
    const std::string e_with_mark = "e\xcc\x88";  // e and a combining diaeresis
    const struct {
        const char* what;
        std::string text;
        int columns;
        int cut_to;
        std::string cut;
    } cases[] = {
        {"plain", "Silver", 6, 3, "Sil"},
        {"two-byte letters", "\xc5\x81ukasz", 6, 3, "\xc5\x81uk"},
        {"wide characters", "\xe5\xb1\xb1\xe7\x94\xb0\xe5\xa4\xaa\xe9\x83\x8e", 8, 5, "\xe5\xb1\xb1\xe7\x94\xb0"},
        {"a wide character never halved", "a\xe5\xb1\xb1", 3, 2, "a"},
        {"a combining mark stays with its letter", "Zo" + e_with_mark + "y", 4, 3, "Zo" + e_with_mark},
        {"a stray byte takes one column", "Grub\xff!", 6, 5, "Grub\xff"},
        {"a character cut short takes a column a byte", "ab\xe5\xb1", 4, 3, "ab\xe5"},
        {"an overlong form is no character", "\xc0\xaf" "a", 3, 1, "\xc0"},
        {"nothing to cut to", "abc", 3, 0, ""},
        {"empty", "", 0, 4, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.columns, text_columns(c.text)) << c.what;
        EXPECT_EQ(c.cut, cut_to_columns(c.text, c.cut_to)) << c.what;
    }
}

// Names are limited in characters, whatever the locale.
TEST(TextColumns, CharactersAreCountedAsCharactersWhateverTheLocale) {
    for (const char* locale : {"C.UTF-8", "C"}) {
        const character_locale taken(locale);
        ASSERT_TRUE(taken.taken()) << locale;
        EXPECT_EQ(6, text_characters("\xc5\x81ukasz")) << locale;
        EXPECT_EQ(2, text_characters("\xe5\xb1\xb1\xe7\x94\xb0")) << locale;
        EXPECT_EQ(2, text_characters("e\xcc\x88")) << locale;
        EXPECT_EQ(4, text_characters("a\xff\xe5\xb1")) << locale;
        EXPECT_EQ(0, text_characters("")) << locale;
    }
}

TEST(TextColumns, WhatTheScreenCannotShowIsReplacedColumnForColumn) {
    const struct {
        const char* locale;
        std::string text;
        std::string shown;
    } cases[] = {
        {"C.UTF-8", "\xc5\x81ukasz \xe5\xb1\xb1", "\xc5\x81ukasz \xe5\xb1\xb1"},
        {"C.UTF-8", "Grub\xff" "a\xe5\xb1", "Grub?a??"},
        {"C.UTF-8", "\xed\xa0\x80", "???"},  // a surrogate
        {"C.UTF-8", "a\tb\nc\x1b[1m\xc2\x85", "a b c?[1m?"},
        // Without a UTF-8 character set each character beyond ASCII is one
        // '?', one column as the screen then shows it.
        {"C", "\xc5\x81ukasz \xe5\xb1\xb1", "?ukasz ?"},
    };
    for (const auto& c : cases) {
        const character_locale locale(c.locale);
        ASSERT_TRUE(locale.taken()) << c.locale;
        EXPECT_EQ(c.shown, screen_text(c.text)) << c.locale << " " << c.text;
        EXPECT_EQ(text_columns(c.shown), text_columns(c.text)) << c.locale << " " << c.text;
    }
}

TEST(TextColumns, WrappedRowsAreMeasuredInColumns) {
    const character_locale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.taken());
    const std::string yama = "\xe5\xb1\xb1";
    const std::string ta = "\xe7\x94\xb0";
    typedef std::vector<std::string> rows;
    // Two wide characters fill a row of four columns (the byte count, six,
    // would not); a word of them wider than a row is cut between them; a
    // wide character in a row of one column takes that row.
    EXPECT_EQ((rows{yama + ta, "ab"}), wrap_words(yama + ta + " ab", 4));
    EXPECT_EQ((rows{yama + ta, yama + " ab"}), wrap_words(yama + ta + yama + " ab", 5));
    EXPECT_EQ((rows{"\xc5\x81" "a\xc5\x81", "b"}), wrap_words("\xc5\x81" "a\xc5\x81 b", 4));
    EXPECT_EQ((rows{yama, ta}), wrap_words(yama + ta, 1));
}

}  // namespace
