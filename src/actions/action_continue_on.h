#pragma once

#include <string>

#include "actions/action.h"

// The option of going on without a further choice (for example to end a
// repeated choice). Executing it changes nothing.
class action_continue_on : public action {
public:
    static constexpr int class_type_id = 27;

    std::string text;

    action_continue_on();
    void init(::player* chooser, const std::string& label);
    // The label alone.
    std::string to_string() const override;
};
