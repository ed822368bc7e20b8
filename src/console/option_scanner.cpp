/*
 * Scans the command line one option letter per call to next(), keeping its place as a word
 * (index_) and a letter within that word (position_), so that a grouped word such as "-cU" yields
 * its letters over several calls. finish_word moves on to the next word once a word's letters or
 * its attached argument are used up. An option's argument is the rest of its word or, when the
 * word ends at the letter, the whole next word.
 */
#include "console/option_scanner.h"

#include <cstring>

option_scanner::option_scanner(int argc, char** argv, const std::string& option_string)
    : letters_(option_string), argc_(argc), argv_(argv) {
    if (!letters_.empty() && letters_[0] == '+')
        letters_.erase(0, 1);
}

void option_scanner::finish_word() {
    ++index_;
    position_ = 0;
}

int option_scanner::next() {
    argument_ = nullptr;
    if (position_ == 0) {
        if (argv_ == nullptr || index_ >= argc_ || argv_[index_] == nullptr)
            return -1;
        const char* word = argv_[index_];
        if (word[0] != '-' || word[1] == '\0')
            return -1;
        if (std::strcmp(word, "--") == 0) {
            ++index_;
            return -1;
        }
        position_ = 1;
    }

    const char* word = argv_[index_];
    const char letter = word[position_++];
    const bool word_done = word[position_] == '\0';
    // A ':' only marks that a letter takes an argument, so it is never accepted as an option
    // letter itself.
    const std::string::size_type at = letter == ':' ? std::string::npos : letters_.find(letter);
    if (at == std::string::npos) {
        if (word_done)
            finish_word();
        return '?';
    }

    const bool takes_argument = at + 1 < letters_.size() && letters_[at + 1] == ':';
    if (!takes_argument) {
        if (word_done)
            finish_word();
        // The cast keeps a letter above 127 from coming out negative, where it could be taken for
        // -1.
        return static_cast<unsigned char>(letter);
    }

    if (!word_done) {
        argument_ = word + position_;
        finish_word();
        return static_cast<unsigned char>(letter);
    }
    finish_word();
    // An argument-taking letter that ends the last word has nothing to take, so '?' is returned
    // with index_ already past the end.
    if (index_ >= argc_ || argv_[index_] == nullptr)
        return '?';
    argument_ = argv_[index_];
    ++index_;
    return static_cast<unsigned char>(letter);
}
