#pragma once

#include <string>

// The rules and evaluation files of the test program. A main game state
// reads the files that rules_file_name and eval_file_name name, and those
// default to rules.conf and eval.conf in the working directory, which in the
// project directory are the shipped ones. So that no test depends on where
// it runs, the test program names these instead before its first test:
// files in a directory that does not exist, so that the built-in defaults
// apply, with no scoring cell. A test that means the shipped files names
// them (shipped_rules_scope); one that means a file of its own names that.
std::string test_rules_file();
std::string test_eval_file();
