#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ability;
class ability_record;
class piece;

// The copies of abilities made during a game, and the abilities that rules
// of the game make for its pieces (build_kept_ability), each with the
// argument record it was built from, kept by the game state that they were
// made for and freed with it, after every other ability of the game has
// stopped being used. A copy of one of them is built again from the record
// kept here.
//
// Besides the copies that each call of clone_ability makes, the store keeps
// one copy per source and new owner for the callers that copy the same
// ability again and again during play and search (the first time they meet
// it), so that a warm search step through them makes nothing.
class ability_clone_store {
public:
    ability_clone_store();
    // Frees the copies in the reverse of the order they were made in, so a
    // wrapper goes before the copies nested in it; then the records.
    ~ability_clone_store();
    ability_clone_store(const ability_clone_store&) = delete;
    ability_clone_store& operator=(const ability_clone_store&) = delete;

    // A new empty record, kept here.
    ability_record* new_record();
    // Takes a copy, or an ability a rule made, built from the record.
    void keep(ability* copy, const ability_record* record);
    // The record the copy was built from, or null for an ability that is not
    // kept here.
    const ability_record* record_of(const ability* copy) const;

    // The copy kept for the source and owner; found is false when none has
    // been asked for yet (a copy that could not be made is kept as null).
    ability* kept_copy(const ability* source, const piece* owner, bool& found) const;
    void keep_copy(const ability* source, const piece* owner, ability* copy);
    // The ability the chain of kept copies that ends in the given one starts
    // from: the ability itself when it is no kept copy, else the origin of
    // the source it was kept for.
    const ability* kept_origin(const ability* a) const;

    std::size_t copy_count() const { return copies_.size(); }

    // The notices of a kept copy first asked for inside a search, which the
    // log gets only when play first asks for that copy: while a copy is made
    // for a search, hold_notices names its source and owner, and each notice
    // given meanwhile is held for it; take_held_notices hands them over
    // once, in the order they came.
    void hold_notices(const ability* source, const piece* owner);
    void stop_holding_notices();
    bool holding_notices() const { return holding_; }
    void hold_notice(const std::string& text);
    bool has_held_notices() const { return !held_notices_.empty(); }
    std::vector<std::string> take_held_notices(const ability* source, const piece* owner);

private:
    std::vector<ability*> copies_;
    std::vector<std::unique_ptr<ability_record>> records_;
    // The record of each copy, for looking it up.
    std::map<const ability*, const ability_record*> built_from_;
    // Looked up only, never walked: no order of the game depends on it.
    std::map<std::pair<const ability*, const piece*>, ability*> kept_;
    // The source of each kept copy; looked up only.
    std::map<const ability*, const ability*> kept_sources_;
    // The notices held for kept copies made inside a search; looked up only.
    std::map<std::pair<const ability*, const piece*>, std::vector<std::string>> held_notices_;
    // The copy whose notices are being held, while it is made.
    bool holding_ = false;
    std::pair<const ability*, const piece*> holding_for_;
};
