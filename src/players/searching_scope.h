#pragma once

#include "players/player.h"

// Keeps a player's searching flag set for the whole of a decision, and
// clears it however the decision ends.
class searching_scope {
public:
    explicit searching_scope(player& p) : p_(p) { p_.is_searching = true; }
    ~searching_scope() { p_.is_searching = false; }
    searching_scope(const searching_scope&) = delete;
    searching_scope& operator=(const searching_scope&) = delete;

private:
    player& p_;
};
