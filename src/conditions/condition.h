#pragma once

#include <string>
#include <vector>

class ability;
class game_state;
class piece;
class player;
class zone;

// A yes/no test of the game seen from an ability. Each concrete class
// answers the one test of its family and inherits false for the others, so
// asking a condition a test of another family answers false.
//
// Conditions live until the program ends: no holder deletes the conditions
// in its lists, and clones of an ability share their source's conditions.
class condition {
public:
    // The CONDITION_TYPE_* value of the concrete class; -1 in the base.
    int type_id;
    // Fixed text naming the test, given by the concrete class.
    std::string description;
    // Short label shown in ability labels; empty unless the class sets one.
    std::string tag;

    explicit condition(const std::string& description);
    virtual ~condition();

    virtual std::string get_description() const;
    // A test of the whole game as seen from the ability.
    virtual bool test_situation(game_state* game, ability* source);
    // A test of one candidate piece; the ability may be null.
    virtual bool test_piece(game_state* game, ability* source, piece* candidate);
    // A test of one candidate zone: distances and directions are measured
    // from the reference piece; the subject piece would be placed or moved
    // into the zone; the player is that piece's controller.
    virtual bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                           zone* candidate);
    // A test of a raised event; the test may clear the resolve flag.
    virtual bool test_trigger(game_state* game, ability* source, void* event_data, bool* resolve);
    // A test of one candidate player.
    virtual bool test_player(game_state* game, ability* source, piece* p, player* candidate);

    std::string get_tag() const;
};

// The conditions of a holder, in the order the piece file gives them. The
// holder keeps the pointers, never the conditions.
typedef std::vector<condition*> condition_list;
