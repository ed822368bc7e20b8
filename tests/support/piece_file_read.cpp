#include "support/piece_file_read.h"

#include <gtest/gtest.h>

#include "foundation/name_tables.h"
#include "game/piece_definitions.h"
#include "support/log_capture.h"

piece_file_read read_piece_file_capturing(const std::string& path)
{
    init_name_tables();
    piece_file_read read;
    log_capture log;
    testing::internal::CaptureStdout();
    read.p.reset(parse_piece_file(path));
    read.printed = testing::internal::GetCapturedStdout();
    read.logged = log.text();
    return read;
}
