#pragma once

#include <cstddef>
#include <string>

#include "abilities/catalogue/ability_record.h"
#include "abilities/framework/ability.h"

// The nested ability at the record's position when it is of the style the
// class takes; otherwise null, with the refusal set. The loader never hands
// over a missing or mistyped one, but a record may come from elsewhere (a
// copy for another piece), and no constructor may link a null or mistyped
// nested ability.
template <typename Kind>
Kind* nested_of_kind(const ability_record& r, std::size_t position, int style, const char* name,
                     std::string& refusal) {
    ability* nested = r.nested(position);
    if (nested == nullptr || nested->style != style) {
        refusal = std::string("nested ") + name + " missing or unusable";
        return nullptr;
    }
    return static_cast<Kind*>(nested);
}
