#include "console/option_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Scans the words (after a program name) and writes each option as its letter,
// followed by "=argument" when it has one; "|n" closes the list with the
// index of the first word not read as an option.
std::string scan(const std::vector<std::string>& words, const std::string& options = "+ab:c")
{
    std::vector<std::string> storage = {"prog"};
    storage.insert(storage.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& word : storage)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);

    option_scanner scanner(static_cast<int>(storage.size()), argv.data(), options);
    std::string trace;
    for (int letter = scanner.next(); letter != -1; letter = scanner.next()) {
        trace += static_cast<char>(letter);
        if (scanner.argument() != nullptr)
            trace += std::string("=") + scanner.argument();
        trace += ' ';
    }
    return trace + "|" + std::to_string(scanner.index());
}

TEST(OptionScanner, ReadsOptionsInTheGetoptManner)
{
    struct row {
        std::vector<std::string> words;
        std::string expected;
    };
    const std::vector<row> rows = {
        {{}, "|1"},
        {{"-a", "-c"}, "a c |3"},
        {{"-ca"}, "c a |2"},                       // letters share a word
        {{"-bvalue"}, "b=value |2"},               // argument in the same word
        {{"-b", "value", "-a"}, "b=value a |4"},   // argument in the next word
        {{"-b", "-a"}, "b=-a |3"},                 // the next word is taken whatever it is
        {{"-ab", "x"}, "a b=x |3"},
        {{"-b"}, "? |2"},                          // missing argument
        {{"-q", "-a"}, "? a |3"},                  // letter outside the option string
        {{"-:"}, "? |2"},                          // ':' is never an option letter
        {{"-+"}, "? |2"},                          // nor is the leading '+'
        {{"x", "-a"}, "|1"},                       // stops at the first non-option
        {{"-a", "-", "-c"}, "a |2"},               // a lone '-' is no option
        {{"-a", "--", "-c"}, "a |3"},              // "--" ends the options
    };
    for (const row& r : rows) {
        std::string joined;
        for (const std::string& w : r.words)
            joined += w + " ";
        EXPECT_EQ(r.expected, scan(r.words)) << "words: " << joined;
    }
}

TEST(OptionScanner, AcceptsAnOptionStringWithoutPlus)
{
    EXPECT_EQ("a b=1 |4", scan({"-a", "-b", "1"}, "ab:"));
}

TEST(OptionScanner, ReportsBytesAboveAsciiAsUnknown)
{
    EXPECT_EQ("? |2", scan({"-\xe9"}));
}

}  // namespace
