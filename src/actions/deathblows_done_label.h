#pragma once

#include <string>

// The text of the choice that ends the deathblows of a combat or of damage
// handled outside a combat. Made once, so that offering the choice builds no
// text.
inline const std::string& deathblows_done_label() {
    static const std::string label("Continue on, done deathblows");
    return label;
}
