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
// subset made of the leftmost dice of each face, so the choices are found by
// counting faces, without walking every mask: a roll of any length neither
// takes exponential time nor runs past the width of a mask.
//
// The object keeps its working storage from one use to the next, so that a
// warm search finds the choices without allocating.
class reroll_face_choices {
public:
    // Finds the choices of exactly size faces, or, with up_to, of one to
    // size faces. A size below 1 finds none. A roll of many dice can hold
    // more choices than anyone could be offered: the search stops once it
    // has found most_offered_choices of them.
    void find(const std::string& rolled, int size, bool up_to);

    std::size_t count() const { return order_.size(); }
    // The choice at a place of the order, its faces sorted; the text is
    // working storage, overwritten by the next call.
    const std::string& choice(std::size_t index);

private:
    struct found_choice {
        // Where its face counts and its dice positions start in the stores.
        std::size_t counts_at;
        std::size_t positions_at;
        int size;
    };
    void collect(std::size_t face, int left, int min_size, int taken);
    bool earlier(const found_choice& a, const found_choice& b) const;

    // The distinct faces in character order, and how often each was rolled.
    std::vector<char> faces_;
    std::vector<int> available_;
    // Of each face, the dice of it and of every later face.
    std::vector<int> available_from_;
    // The dice positions of each face, left to right.
    std::vector<std::vector<int>> positions_of_;
    std::vector<int> counts_;
    std::vector<found_choice> found_;
    std::vector<int> count_store_;
    // Of each choice, its positions from the highest down: comparing these
    // lists compares the masks of the subsets.
    std::vector<int> position_store_;
    std::vector<std::size_t> order_;
    std::vector<int> scratch_positions_;
    std::string text_;
};
