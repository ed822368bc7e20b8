#pragma once

#include <string>

#include "foundation/eval_config.h"
#include "foundation/rules_config.h"
#include "support/saved_rules.h"

// The project's own rules.conf and eval.conf, as the program finds them when
// it runs from the project directory.
inline std::string shipped_path(const std::string& relative)
{
    return std::string(OSKELMOOR_SOURCE_DIR) + "/" + relative;
}

// Points the rules and evaluation file names at the shipped files for its
// lifetime, so that a main game state built meanwhile reads them. The rules
// values and zone scores are program-wide and a load only writes over them:
// everything they held before comes back when the scope ends.
class shipped_rules_scope {
public:
    shipped_rules_scope()
    {
        rules_file_name = shipped_path("rules.conf");
        eval_file_name = shipped_path("eval.conf");
    }
    shipped_rules_scope(const shipped_rules_scope&) = delete;
    shipped_rules_scope& operator=(const shipped_rules_scope&) = delete;

private:
    saved_rules saved_;
};
