#pragma once

#include <string>

#include "calculations/calculation_extra.h"
#include "foundation/saturating.h"

class ability;
class game_state;
class player;

// An integer a rule computes at the moment it needs it: a fixed amount, an
// X payment, a count or total over matching pieces, a victory-point or
// initiative value, a die roll or a value of the current attack. Piece files
// write such numbers as calculation elements, so that one ability class
// serves all of them alike.
//
// evaluate is given:
// - the game: never null; the game of the holder's piece (the main game or
//   a worker copy);
// - the ability whose rule asks (an effect passes the ability that made it),
//   handed on unchanged to the calculation's piece filters; null only for a
//   fixed amount made by the command line's condition expressions;
// - the extra: the object the caller's rule is about, with its kind. A
//   calculation that reads it takes it only as the kind it needs and gives
//   0 on any other kind or on none.
// A calculation that needs something that is missing (an ability, its
// owner's controller, a parent, a context piece, the current attack) gives
// 0; nothing is read through null or an unchecked downcast. Sums and
// products of numbers from a piece file saturate at the ends of the int
// range (foundation/saturating.h).
//
// Calculations live until the program ends: no holder deletes the
// calculations it refers to, and clones of an ability share their source's.
// A calculation is never copied and has no equality; evaluating never
// changes it. Only the die rolls change the game: they draw from its random
// generator. An ability that built a fixed amount itself may change that
// number through the journal.
class calculation {
public:
    // The CALCULATION_TYPE_* value of the concrete class; -1 in the base.
    int type_id;
    // Fixed text naming the calculation, given by the concrete class.
    std::string description;
    // Always "{UNKNOWN}".
    std::string tag;

    explicit calculation(const std::string& description);
    virtual ~calculation();
    calculation(const calculation&) = delete;
    calculation& operator=(const calculation&) = delete;

    virtual std::string get_description() const;
    // The number; 0 in the base.
    virtual int evaluate(game_state* game, ability* source, const calculation_extra& extra) const;

    std::string get_tag() const;

protected:
    // The controller of the ability's piece, or null without the ability,
    // its piece or a controller.
    static player* ability_piece_controller(const ability* source);
};
