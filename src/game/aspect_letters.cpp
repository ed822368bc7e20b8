/*
 * Converts between an aspect-cost text and its four counts, in either direction.
 */
#include "game/aspect_letters.h"

void count_aspect_letters(const std::string& text, int& valor, int& fear,
                          int& madness, int& passion) {
    // The counts are reset first, so they never add to what the caller passed in.
    valor = fear = madness = passion = 0;
    for (char c : text) {
        switch (c) {
            case 'V': ++valor; break;
            case 'F': ++fear; break;
            case 'M': ++madness; break;
            case 'P': ++passion; break;
            default: break;
        }
    }
}

std::string aspect_letters(int valor, int fear, int madness, int passion) {
    std::string text;
    // The guard keeps a negative count from becoming a huge size_t; aspect_letters(2, 1, 0, 0)
    // gives "VVF".
    if (valor > 0) text.append(static_cast<size_t>(valor), 'V');
    if (fear > 0) text.append(static_cast<size_t>(fear), 'F');
    if (madness > 0) text.append(static_cast<size_t>(madness), 'M');
    if (passion > 0) text.append(static_cast<size_t>(passion), 'P');
    return text;
}
