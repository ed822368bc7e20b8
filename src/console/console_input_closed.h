#pragma once

#include <exception>

// Thrown by the console when the keyboard can give no more keys (end of
// input, the terminal gone). The console's run loop catches it and ends the
// game as after its last move.
class console_input_closed : public std::exception {
public:
    const char* what() const noexcept override;
};
