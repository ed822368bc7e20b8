#include "support/test_config_files.h"

#include <gtest/gtest.h>

#include "foundation/eval_config.h"
#include "foundation/rules_config.h"

namespace {

// Kept out of the test data on purpose: no file is ever there.
const std::string absent_directory = std::string(OSKELMOOR_TEST_DATA) + "/no_configuration_files";

// Names the test program's files before the first test runs.
class test_config_files_environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        rules_file_name = test_rules_file();
        eval_file_name = test_eval_file();
    }
};

::testing::Environment* const test_config_files_registered =
    ::testing::AddGlobalTestEnvironment(new test_config_files_environment);

} // namespace

std::string test_rules_file() { return absent_directory + "/rules.conf"; }

std::string test_eval_file() { return absent_directory + "/eval.conf"; }
