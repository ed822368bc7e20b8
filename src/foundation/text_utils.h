#pragma once

#include <string>

// Reads an int the way atoi does, but never overflows: leading white space
// is skipped, then an optional sign and the decimal digits up to the first
// other character make the number; text that starts with no digit gives 0.
// A number beyond the int range clamps to INT_MIN or INT_MAX.
int text_to_int(const char* text);
int text_to_int(const std::string& text);

// Reads the whole text as a decimal int: an optional sign and at least one
// digit, nothing before or after them, within the int range. False, with the
// out value unchanged, for any other text (null included).
bool text_to_whole_int(const char* text, int& out);

// Lower-cases the text (only A to Z change) and answers whether it then
// equals "true"; every other text, "1" and "yes" included, gives false.
bool string_to_bool(std::string text);

// True when the file opens for reading (binary mode); it is closed again at
// once.
bool file_exists(const std::string& path);

// True when the text is strictly longer than the suffix and ends with it,
// byte for byte; equal texts give false.
bool ends_with(const std::string& text, const std::string& suffix);

// A copy with the letters A to Z lower-cased; every other byte is kept.
std::string to_lower_copy(const std::string& text);
