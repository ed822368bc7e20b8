#pragma once

#include <string>

// The label of the choice that ends the deathblows of a combat or of damage
// handled outside one. Made once, so that offering the choice builds no
// text.
inline const std::string& done_deathblows_label() {
    static const std::string label("Continue on, done deathblows");
    return label;
}
