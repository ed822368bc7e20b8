#include "abilities/library/dice/reroll_face_choices.h"

#include <algorithm>
#include <cstring>

#include "foundation/count_limits.h"

void reroll_face_choices::find(const std::string& rolled, int size, bool up_to, const char* allowed) {
    faces_.clear();
    count_store_.clear();
    found_ = 0;
    if (size < 1 || rolled.empty()) return;
    bool present[256] = {};
    for (char c : rolled) {
        if (allowed != nullptr && (c == '\0' || std::strchr(allowed, c) == nullptr)) continue;
        present[static_cast<unsigned char>(c)] = true;
    }
    int face_of[256];
    for (int c = 0; c < 256; ++c) {
        face_of[c] = -1;
        if (!present[c]) continue;
        face_of[c] = static_cast<int>(faces_.size());
        faces_.push_back(static_cast<char>(c));
    }
    const std::size_t n = faces_.size();
    if (n == 0) return;
    if (positions_of_.size() < n) positions_of_.resize(n);
    for (std::size_t f = 0; f < n; ++f) positions_of_[f].clear();
    for (std::size_t i = 0; i < rolled.size(); ++i) {
        const int f = face_of[static_cast<unsigned char>(rolled[i])];
        if (f >= 0) positions_of_[static_cast<std::size_t>(f)].push_back(static_cast<int>(i));
    }
    counts_.assign(n, 0);
    next_.assign(n * (n + 1), 0);
    end_.assign(n * (n + 1), 0);
    largest_ = std::min<int>(size, static_cast<int>(rolled.size()));
    smallest_ = up_to ? 1 : largest_;
    walk(static_cast<int>(rolled.size()), 0, 0);
}

// Every choice that settles the faces still free with dice left of below,
// taken dice already settled, in the order of the masks. The one that takes
// none of them comes first; then, die by die from the left, those whose
// highest die is that one: they take it and every die of its face left of
// it, and settle the rest left of it the same way.
void reroll_face_choices::walk(int below, int taken, std::size_t depth) {
    if (taken >= smallest_) {
        count_store_.insert(count_store_.end(), counts_.begin(), counts_.end());
        ++found_;
        if (full()) return;
    }
    const std::size_t n = faces_.size();
    int* next = next_.data() + depth * n;
    int* end = end_.data() + depth * n;
    for (std::size_t f = 0; f < n; ++f) {
        next[f] = 0;
        end[f] = 0;
        if (counts_[f] > 0) continue;
        // Taking the j-th die of the face takes j + 1 dice: only as many as
        // the largest choice leaves room for.
        end[f] = std::min(dice_left_of(f, below), largest_ - taken);
        // A die whose branch cannot make up the smallest choice even with
        // every free die left of it is passed over; past the first that
        // can, every later one can too.
        int low = 0;
        int high = end[f];
        while (low < high) {
            const int middle = low + (high - low) / 2;
            const int position = positions_of_[f][static_cast<std::size_t>(middle)];
            int reach = taken + middle + 1;
            for (std::size_t g = 0; g < n; ++g) {
                if (g != f && counts_[g] == 0) reach += dice_left_of(g, position);
            }
            if (reach >= smallest_) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        next[f] = low;
    }
    for (;;) {
        std::size_t pick = n;
        for (std::size_t f = 0; f < n; ++f) {
            if (counts_[f] > 0 || next[f] >= end[f]) continue;
            if (pick == n || positions_of_[f][static_cast<std::size_t>(next[f])] <
                                 positions_of_[pick][static_cast<std::size_t>(next[pick])]) {
                pick = f;
            }
        }
        if (pick == n) return;
        const int j = next[pick]++;
        counts_[pick] = j + 1;
        walk(positions_of_[pick][static_cast<std::size_t>(j)], taken + j + 1, depth + 1);
        counts_[pick] = 0;
        if (full()) return;
    }
}

int reroll_face_choices::dice_left_of(std::size_t face, int position) const {
    const std::vector<int>& at = positions_of_[face];
    return static_cast<int>(std::lower_bound(at.begin(), at.end(), position) - at.begin());
}

bool reroll_face_choices::full() const { return found_ >= static_cast<std::size_t>(most_reroll_choices); }

const std::string& reroll_face_choices::choice(std::size_t index) {
    text_.clear();
    const std::size_t n = faces_.size();
    const int* counts = count_store_.data() + index * n;
    for (std::size_t f = 0; f < n; ++f) text_.append(static_cast<std::size_t>(counts[f]), faces_[f]);
    return text_;
}
