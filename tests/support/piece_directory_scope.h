#pragma once

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "foundation/name_tables.h"
#include "game/piece_definitions.h"

// The test set of piece files: good ones, duplicate names, Foo and foo, a
// ".qpd.bak", a file directly in the directory, one nested too deep, and
// broken ones.
inline std::string fixture_pieces_directory()
{
    return std::string(OSKELMOOR_TEST_DATA) + "/pieces";
}

// The test warband files.
inline const std::string fixture_warbands = std::string(OSKELMOOR_TEST_DATA) + "/warbands";

// Points the pieces directory at a test directory and indexes it, keeping
// what the scan printed; the previous directory and index come back at the
// end of the scope.
class piece_directory_scope {
public:
    explicit piece_directory_scope(const std::string& directory)
        : saved_directory_(piece_directory), saved_map_(piece_file_map)
    {
        init_name_tables();
        piece_directory = directory;
        testing::internal::CaptureStdout();
        load_piece_definitions();
        scan_output_ = testing::internal::GetCapturedStdout();
    }
    ~piece_directory_scope()
    {
        piece_directory = saved_directory_;
        piece_file_map = saved_map_;
    }
    piece_directory_scope(const piece_directory_scope&) = delete;
    piece_directory_scope& operator=(const piece_directory_scope&) = delete;

    const std::string& scan_output() const { return scan_output_; }

private:
    std::string saved_directory_;
    std::map<std::string, std::string> saved_map_;
    std::string scan_output_;
};
