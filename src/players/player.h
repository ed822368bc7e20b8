#pragma once

#include <string>
#include <vector>

#include "journal/events/event_entity.h"

class piece;
class spawn_pool;
class zone;

// One side of the game.
class player : public event_entity {
public:
    player* opponent;
    bool is_silver;
    std::string name;
    bool is_human;
    // Set while this side's moves are tried out and taken back by a search.
    bool is_searching;
    zone* reserves;
    zone* graveyard;
    zone* out_of_play;
    zone* portal;
    ::spawn_pool* spawn_pool;
    // The pieces this side controls, wherever they stand.
    std::vector<piece*> pieces;

    explicit player(const std::string& name);
    virtual ~player();
    virtual int reserved_slot();
};
