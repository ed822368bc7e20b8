/*
 * Caches each source's to_string text, keyed by pointer, in a linear list.
 */
#include "effects/source_text_cache.h"

#include "actions/action.h"

source_text_cache::source_text_cache() {}

const std::string& source_text_cache::text_of(const action* source) {
    if (source == nullptr) return empty_;
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        if (texts_[i].first == source) return texts_[i].second;
    }
    // Appending may reallocate the list, so a reference returned by an earlier call can be left
    // dangling.
    texts_.emplace_back(source, source->to_string());
    return texts_.back().second;
}
