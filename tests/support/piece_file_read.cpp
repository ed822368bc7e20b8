/*
 * Reads piece files through the program's parser while catching what parsing prints on standard
 * output, and in the capturing read the log as well, so tests can check the parser's messages.
 */
#include "support/piece_file_read.h"

#include <gtest/gtest.h>

#include "foundation/name_tables.h"
#include "game/piece_definitions.h"
#include "support/log_capture.h"

piece_file_read read_piece_file_capturing(const std::string& path)
{
    init_name_tables();
    piece_file_read read;
    // The capture stays alive until the return, so the log text is read before the previous log
    // target comes back.
    log_capture log;
    testing::internal::CaptureStdout();
    read.p.reset(parse_piece_file(path));
    read.printed = testing::internal::GetCapturedStdout();
    read.logged = log.text();
    return read;
}

std::string ability_piece_path(const std::string& relative)
{
    return std::string(OSKELMOOR_TEST_DATA) + "/ability_pieces/" + relative;
}

// Unlike the capturing read, this leaves the log where it is and catches only standard output.
std::unique_ptr<piece> read_ability_piece_quietly(const std::string& relative, std::string* printed)
{
    init_name_tables();
    testing::internal::CaptureStdout();
    std::unique_ptr<piece> p(parse_piece_file(ability_piece_path(relative)));
    const std::string shown = testing::internal::GetCapturedStdout();
    if (printed != nullptr)
        *printed = shown;
    return p;
}
