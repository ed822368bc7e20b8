#include "abilities/library/dice/reroll_face_choices.h"

#include <algorithm>
#include <functional>

#include "foundation/count_limits.h"

void reroll_face_choices::find(const std::string& rolled, int size, bool up_to) {
    faces_.clear();
    available_.clear();
    found_.clear();
    count_store_.clear();
    position_store_.clear();
    order_.clear();
    if (size < 1 || rolled.empty()) return;
    for (char c : rolled) {
        if (std::find(faces_.begin(), faces_.end(), c) == faces_.end()) faces_.push_back(c);
    }
    std::sort(faces_.begin(), faces_.end(),
              [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
    if (positions_of_.size() < faces_.size()) positions_of_.resize(faces_.size());
    available_.assign(faces_.size(), 0);
    for (std::size_t f = 0; f < faces_.size(); ++f) positions_of_[f].clear();
    for (std::size_t i = 0; i < rolled.size(); ++i) {
        const std::size_t f = std::lower_bound(faces_.begin(), faces_.end(), rolled[i],
                                               [](char a, char b) {
                                                   return static_cast<unsigned char>(a) <
                                                          static_cast<unsigned char>(b);
                                               }) -
                              faces_.begin();
        positions_of_[f].push_back(static_cast<int>(i));
        ++available_[f];
    }
    const int largest = std::min<int>(size, static_cast<int>(rolled.size()));
    available_from_.assign(faces_.size() + 1, 0);
    for (std::size_t f = faces_.size(); f-- > 0;) available_from_[f] = available_from_[f + 1] + available_[f];
    counts_.assign(faces_.size(), 0);
    collect(0, largest, up_to ? 1 : largest, 0);
    for (std::size_t i = 0; i < found_.size(); ++i) order_.push_back(i);
    // Distinct choices have distinct leftmost subsets, so the order is total.
    std::sort(order_.begin(), order_.end(),
                     [this](std::size_t a, std::size_t b) { return earlier(found_[a], found_[b]); });
}

// Every way of taking counts of the faces from the one at index face on,
// with at most left more dice, that ends with at least min_size dice taken.
void reroll_face_choices::collect(std::size_t face, int left, int min_size, int taken) {
    // Nothing more is found past the ceiling, nor on a way whose remaining
    // dice cannot make up the smallest choice.
    if (found_.size() >= static_cast<std::size_t>(most_offered_choices)) return;
    if (taken + available_from_[face] < min_size) return;
    if (face == faces_.size()) {
        if (taken < min_size || taken == 0) return;
        found_choice c;
        c.counts_at = count_store_.size();
        c.positions_at = position_store_.size();
        c.size = taken;
        count_store_.insert(count_store_.end(), counts_.begin(), counts_.end());
        scratch_positions_.clear();
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            for (int k = 0; k < counts_[f]; ++k) scratch_positions_.push_back(positions_of_[f][k]);
        }
        std::sort(scratch_positions_.begin(), scratch_positions_.end(), std::greater<int>());
        position_store_.insert(position_store_.end(), scratch_positions_.begin(), scratch_positions_.end());
        found_.push_back(c);
        return;
    }
    const int most = std::min(available_[face], left);
    for (int n = 0; n <= most; ++n) {
        counts_[face] = n;
        collect(face + 1, left - n, min_size, taken + n);
    }
    counts_[face] = 0;
}

// The mask of a's leftmost dice is below b's: the highest positions decide,
// and a list that runs out first is the smaller mask.
bool reroll_face_choices::earlier(const found_choice& a, const found_choice& b) const {
    const int* pa = position_store_.data() + a.positions_at;
    const int* pb = position_store_.data() + b.positions_at;
    return std::lexicographical_compare(pa, pa + a.size, pb, pb + b.size);
}

const std::string& reroll_face_choices::choice(std::size_t index) {
    text_.clear();
    const found_choice& c = found_[order_[index]];
    for (std::size_t f = 0; f < faces_.size(); ++f) text_.append(static_cast<std::size_t>(count_store_[c.counts_at + f]), faces_[f]);
    return text_;
}
