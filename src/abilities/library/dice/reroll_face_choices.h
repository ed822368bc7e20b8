#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The sets of faces a player may choose to roll again out of a rolled attack.
//
// Each choice is a multiset of the rolled faces, written with its faces
// sorted by character code; a multiset appears once. Their order is the order
// in which a walk over the subsets of dice positions (position 0 the lowest
// bit of a rising mask) would first meet them. That first meeting is the
// subset made of the leftmost dice of each face, so a choice is a count of
// each face, and the choices are produced straight in that order by counting
// faces, without walking every mask and without sorting: a roll of any
// length neither takes exponential time nor runs past the width of a mask.
//
// A roll has the product over its faces of (dice showing the face + 1),
// less one, choices of any size: at most 46,655 for a roll of 30 dice, but
// astronomically many for a roll of hundreds. The list stops at
// most_reroll_choices (foundation/count_limits.h), a ceiling that only rolls
// far longer than any piece set brings to a fight reach; a list that stops
// there holds the first choices of the order.
//
// The object keeps its working storage from one use to the next, so that a
// warm search finds the choices without allocating.
class reroll_face_choices {
public:
    // Finds the choices of exactly size faces, or, with up_to, of one to
    // size faces. A size below 1 finds none. With allowed, only dice showing
    // one of its characters are ever rolled again: the choices are those of
    // the whole list made only of those faces, in the same order.
    void find(const std::string& rolled, int size, bool up_to, const char* allowed = nullptr);

    std::size_t count() const { return found_; }
    // The choice at a place of the order, its faces sorted; the text is
    // working storage, overwritten by the next call.
    const std::string& choice(std::size_t index);

private:
    void walk(int below, int taken, std::size_t depth);
    // How many dice of the face lie left of the position.
    int dice_left_of(std::size_t face, int position) const;
    bool full() const;

    // The distinct faces that may be taken, in character order, and the
    // dice positions of each, left to right.
    std::vector<char> faces_;
    std::vector<std::vector<int>> positions_of_;
    // Of the choice being built, how many dice of each face it takes; a face
    // with a count is settled, one without may still be taken.
    std::vector<int> counts_;
    // Per depth of the walk and face, the next and the end die of the face
    // that the walk takes as its highest one.
    std::vector<int> next_;
    std::vector<int> end_;
    // The counts of every choice found, one run of faces_.size() a choice.
    std::vector<int> count_store_;
    std::size_t found_ = 0;
    int smallest_ = 0;
    int largest_ = 0;
    std::string text_;
};
