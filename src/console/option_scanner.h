#pragma once

#include <string>

// Reads command-line options one at a time in the getopt manner, with no
// global state and no messages of its own.
//
// The option string lists the option letters; a letter followed by ':' takes
// an argument. A leading '+' is accepted; scanning always stops at the first
// word that is not an option (a word that does not start with '-', or a lone
// "-"), and a "--" word ends the options. Letters without argument may share
// one word ("-cU"); an argument is the rest of its word or else the next word.
class option_scanner {
public:
    option_scanner(int argc, char** argv, const std::string& option_string);

    // The next option letter; '?' for a letter outside the option string or
    // an option whose argument is missing; -1 when no option is left.
    int next();

    // The argument of the option that next() returned, or null.
    const char* argument() const { return argument_; }

    // The index of the first word that was not read as an option.
    int index() const { return index_; }

private:
    // The letters and their ':' marks, without the leading '+'.
    std::string letters_;
    int argc_;
    char** argv_;
    int index_ = 1;         // the word being read
    int position_ = 0;      // the next letter in that word; 0 = start a new word
    const char* argument_ = nullptr;

    void finish_word();
};
