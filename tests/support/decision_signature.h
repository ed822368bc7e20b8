#pragma once

// A decision of the searches in words: the chosen candidate's index and its
// text, a selection's candidate indices. The benchmarks label their
// decisions with these, and the signature tests name what they hold with
// them, so that a changed decision shows which candidate it moved to.

#include <cstddef>
#include <string>
#include <vector>

#include "actions/action.h"

// The index of the chosen action among the candidates; -1 when it is null
// or not among them.
inline int candidate_index(const std::vector<action*>& candidates, const action* chosen) {
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (candidates[i] == chosen) return static_cast<int>(i);
    }
    return -1;
}

// "3 (Silver piece 0 to B2)"; "none" when nothing was chosen.
inline std::string describe_choice(const std::vector<action*>& candidates, const action* chosen) {
    if (chosen == nullptr) return "none";
    return std::to_string(candidate_index(candidates, chosen)) + " (" + chosen->to_string() + ")";
}

// The candidate indices of a selection, in its order.
inline std::vector<int> selection_indices(const std::vector<action*>& candidates,
                                          const std::vector<action*>& selection) {
    std::vector<int> indices;
    for (const action* a : selection) indices.push_back(candidate_index(candidates, a));
    return indices;
}

// "{0,3,5}".
inline std::string describe_indices(const std::vector<int>& indices) {
    std::string text = "{";
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i > 0) text += ",";
        text += std::to_string(indices[i]);
    }
    return text + "}";
}
