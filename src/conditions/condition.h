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
// asking a condition a test of another family answers false:
//   type ids 0-29 (but 5, 7, 8)  situation conditions  test_situation
//   5, 7, 8                      spawn-point conditions their own two tests
//   100-189                      piece conditions      test_piece
//   200-234                      zone conditions       test_zone
//   300-318                      trigger conditions    test_trigger
//   400-401                      player conditions     test_player
//
// The ability a test is given is the ability whose rule asks. It is null
// only for the command line's piece listing and for the spawn-piece test of
// a spawn-point condition; a test that needs the ability (its owner, player,
// parent or context) answers false without one.
//
// Conditions live until the program ends: no holder deletes the conditions
// in its lists, and clones of an ability share their source's conditions.
// A condition is never copied and has no equality; a test never changes the
// condition it is asked and, once the game's pools are warm, allocates
// nothing. It records nothing in the journal, but for the trigger tests
// that leave the piece or zone they found in the asking ability's context.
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
    condition(const condition&) = delete;
    condition& operator=(const condition&) = delete;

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
    // Whether test_trigger can read the data of the event. A trigger
    // condition that reads its event's data reads one kind of record and so
    // only the events that carry it; one that reads no data reads every
    // event, and so do the conditions of the other families.
    virtual bool reads_event(int event_id) const;

    std::string get_tag() const;

protected:
    // Whether test_trigger may read the event data it was given: there is
    // data, and the event the asking ability listens for carries the record
    // this condition reads.
    bool can_read_trigger_data(const ability* source, const void* event_data) const;
};

// The event the ability listens for when it is a triggered ability;
// EVENT_ID_INVALID for any other ability and for none.
int trigger_event_of(const ability* source);

// The conditions of a holder, in the order the piece file gives them. The
// holder keeps the pointers, never the conditions.
typedef std::vector<condition*> condition_list;

// The ways holders combine a list. Each asks the conditions in list order.

// Situation conditions of an ability: all hold (test_situation), stopping at
// the first that fails. An empty list holds.
bool situation_conditions_met(const condition_list& conditions, game_state* game, ability* source);

// Activation conditions of an activated ability: one of them accepts the
// ability's owner (test_piece), stopping at the first that does. An empty
// list allows nothing.
bool activation_conditions_met(const condition_list& conditions, game_state* game, ability* source);

// Trigger conditions: every condition is asked (test_trigger), also after
// one has failed, and the answers are and-ed. An empty list holds. The
// caller sets the resolve flag beforehand; a test may clear it.
bool trigger_conditions_met(const condition_list& conditions, game_state* game, ability* source, void* event_data,
                            bool* resolve);

// A piece filter: every condition accepts the candidate (test_piece),
// stopping at the first that does not. An empty filter accepts every piece.
bool piece_conditions_met(const condition_list& conditions, game_state* game, ability* source, piece* candidate);
// Whether some piece of the game (game->all_pieces, in order, stopping at
// the first) passes the piece filter. Where filter_skips_off_board allows,
// pieces off the board and pieces the filter's ally, enemy or fixed spawn
// cost tests refuse are passed over unasked.
bool some_piece_meets(const condition_list& conditions, game_state* game, ability* source);
// Whether a loop over the game's pieces may pass over the pieces off the
// board without asking the piece filter: the filter holds the in-play test,
// so it refuses them whatever its other tests answer, and leaving those
// tests unasked changes nothing (they change nothing in the game; only a
// listening ability-use tally hears the rule hooks they ask).
bool filter_skips_off_board(const condition_list& conditions, const game_state* game);
// Whether the piece stands off the board (the in-play test refuses it).
bool is_off_board(const piece* p);

// A zone filter: every condition accepts the zone (test_zone), stopping at
// the first that does not. An empty filter accepts every zone.
bool zone_conditions_met(const condition_list& conditions, game_state* game, ability* source, piece* reference,
                         piece* subject, player* pl, zone* candidate);
