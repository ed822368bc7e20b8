#include "effects/source_text_cache.h"

#include "actions/action.h"

source_text_cache::source_text_cache() : source_(nullptr) {}

const std::string& source_text_cache::text_of(const action* source) {
    if (source != source_) {
        if (source == nullptr) {
            text_.clear();
        } else {
            text_ = source->to_string();
        }
        source_ = source;
    }
    return text_;
}
