#pragma once

#include <clocale>
#include <string>

// Takes the named locale's character type for the test process while the
// object lives, and the one before it back afterwards: the screen's texts
// are measured and drawn by it.
class character_locale {
public:
    explicit character_locale(const char* name)
    {
        const char* before = std::setlocale(LC_CTYPE, nullptr);
        before_ = before != nullptr ? before : "C";
        taken_ = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    ~character_locale() { std::setlocale(LC_CTYPE, before_.c_str()); }
    character_locale(const character_locale&) = delete;
    character_locale& operator=(const character_locale&) = delete;

    // Whether the system has the locale and it was taken.
    bool taken() const { return taken_; }

private:
    std::string before_;
    bool taken_ = false;
};
