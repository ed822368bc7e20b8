#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/random/linear_congruential.hpp>

#include "foundation/count_limits.h"
#include "foundation/die.h"

class game_state;
class piece;
class player;

// The program-wide die tables, filled once by fill_die_tables while the main
// game state is built and only read afterwards.
// The attack die's faces: "1", "2", "3" deal that much damage, "B" is a
// blade, "M" and "m" deal nothing by themselves.
extern std::vector<std::string> attack_die_faces;
// The values of the six-sided die, 1 to 6.
extern std::vector<int> d6_values;
// The values of the initiative die, 1 to num_sides_initiative_die.
extern std::vector<int> initiative_die_values;

// Fills each die table that is still empty (the initiative die from the
// rules value in force; nothing when it is below 1).
void fill_die_tables();

// Asks the user for the result of a real roll: the game, a copy of the
// rolling player's name, the die's faces (or values written as texts) and
// the number of dice. The answer should pass typed_roll_accepted; a roller
// that gets one that does not asks again. Installed by the console; while
// it is empty, typed dice are drawn like any other dice.
using dice_input_function =
    std::function<std::string(game_state* game, std::string player_name, const std::vector<std::string>& faces,
                              int count)>;
extern dice_input_function ui_input_dice_roll_hook;

// Whether a typed roll answers the question: exactly count characters,
// each one of the offered one-character faces ("B2" for two attack dice),
// or, for one die, exactly one of the offered faces as written (a value die
// offers its values as decimal texts, so "10" is the value 10, and "1" is
// the value 1, never the start of a longer value). Anything else, spaces
// included, is refused.
bool typed_roll_accepted(const std::string& typed, const std::vector<std::string>& faces, int count);

// A uniform int from 0 to n (n >= 0) drawn with Boost's uniform_int
// algorithm: no draw for n = 0, exactly one raw draw for n = 2^31 - 1, and
// otherwise raw draws in buckets of 2^31 / (n + 1), rejecting the remainder.
int random_int(boost::random::rand48& rng, int n);

// A set of count dice (none when count is 0 or less, at most
// most_dice_in_one_roll).
std::vector<die> make_dice(int count);
// The same into an existing set, reusing its storage.
void make_dice(std::vector<die>& dice, int count);

// Rolls each die of the set on the face table, in order, and answers the
// chosen faces joined. When the roller is human, neither side is searching
// and the game takes typed dice, the user types the roll instead, and is
// asked again until typed_roll_accepted takes the answer; nothing is drawn.
// The main game notes the answer in its typed_rolls; a worker copy, which
// never asks, takes its next noted answer from the main game instead.
std::string roll_attack_dice(const std::vector<die>& dice, game_state* game, player* roller,
                             const std::vector<std::string>& faces);

// Rolls one value on the value table (one die, whatever the set's length),
// or, under the same conditions as roll_attack_dice, reads a typed value:
// the user is asked for one die until the answer is one of the values.
int roll_d6_value(const std::vector<die>& dice, game_state* game, player* roller, const std::vector<int>& values);

// The damage of a rolled attack: 1, 2 and 3 for the faces "1", "2", "3".
int dice_damage(const std::string& rolled);

// The number of blades ("B") in a rolled attack.
int count_blade_faces(const std::string& rolled);

// The rolled faces with "," between them, for display.
std::string join_dice_faces(const std::string& rolled);

// The choices of faces to reroll: for each subset of positions (in rising
// bit-mask order, position 0 the lowest bit; the empty one skipped when
// skip_empty) the faces sorted by character code, kept when at most
// max_size long, and, when unique, only once.
std::vector<std::string> dice_face_subsets(const std::string& rolled, bool skip_empty, bool unique,
                                           unsigned max_size);

// Every subset of the list, in rising bit-mask order (position 0 the lowest
// bit), each in list order; the empty one skipped when skip_empty.
std::vector<std::vector<piece*>> all_subsets(const std::vector<piece*>& pieces, bool skip_empty);
