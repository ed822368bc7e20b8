/*
 * Holds the program-wide die tables and the helpers that roll, read, score and enumerate dice.
 * Both rollers first ask typed_roll_source whether a roll is typed. If so, the main game asks the
 * console hook and appends each accepted answer to game->typed_rolls, and a worker copy consumes
 * those answers in order through typed_roll_next. Otherwise the dice are drawn. Rolled attacks are
 * strings of face characters, which the scoring helpers read and the subset helpers enumerate by
 * position bit mask.
 */
#include "foundation/dice.h"

#include <algorithm>
#include <cstdint>

#include <boost/random/uniform_int.hpp>

#include "foundation/rules_config.h"
#include "foundation/saturating.h"
#include "foundation/text_utils.h"
#include "game/game_state.h"
#include "players/player.h"

std::vector<std::string> attack_die_faces;
std::vector<int> d6_values;
std::vector<int> initiative_die_values;

dice_input_function ui_input_dice_roll_hook;

void fill_die_tables()
{
    // Each table is filled only while it is empty, so a second call changes nothing.
    if (attack_die_faces.empty())
        attack_die_faces = {"1", "2", "3", "B", "M", "m"};
    if (initiative_die_values.empty()) {
        for (int value = 1; value <= num_sides_initiative_die; ++value)
            initiative_die_values.push_back(value);
    }
    if (d6_values.empty())
        d6_values = {1, 2, 3, 4, 5, 6};
}

int random_int(boost::random::rand48& rng, int n)
{
    // No draw is made for n of 0 or less, so the generator state is left unchanged.
    if (n <= 0)
        return 0;
    // Both bounds are inclusive: n = 5 gives one of six values, 0 to 5.
    boost::uniform_int<int> draw(0, n);
    return draw(rng);
}

std::vector<die> make_dice(int count)
{
    std::vector<die> dice;
    make_dice(dice, count);
    return dice;
}

void make_dice(std::vector<die>& dice, int count)
{
    dice.clear();
    // Larger counts are cut to the ceiling, and counts of 0 or less leave the set empty after the
    // clear.
    if (count > most_dice_in_one_roll)
        count = most_dice_in_one_roll;
    if (count > 0)
        dice.resize(static_cast<size_t>(count));
}

namespace {

// Where a roll's result comes from when it is not drawn.
enum class typed_roll { none, asked, replayed };

// Typed dice are used only for a human roller, outside every search, when
// the game takes typed dice. The main game asks the user, when a console is
// there to ask. A worker copy never asks: it replays the main game's roll
// with the answer the main game noted, which the game loop handed to it; a
// copy with no answer left replays a roll the main game drew, and draws it
// from the same generator state.
typed_roll typed_roll_source(game_state* game, player* roller)
{
    // A roll is typed only for a human roller in a game that takes typed dice; with no roller it
    // is drawn.
    if (!game->typed_dice || roller == nullptr || !roller->is_human)
        return typed_roll::none;
    // Whenever either side is searching, every roll is drawn, so a search never waits on the hook
    // and never consumes noted answers.
    if (game->silver_player && game->silver_player->is_searching)
        return typed_roll::none;
    if (game->gold_player && game->gold_player->is_searching)
        return typed_roll::none;
    // The main game asks only when the hook is installed.
    if (game->is_primary)
        return ui_input_dice_roll_hook ? typed_roll::asked : typed_roll::none;
    // A worker copy replays while noted answers remain and draws once they run out.
    return game->typed_roll_next < game->typed_rolls.size() ? typed_roll::replayed : typed_roll::none;
}

const std::string& next_replayed_roll(game_state* game)
{
    return game->typed_rolls[game->typed_roll_next++];
}

} // namespace

bool typed_roll_accepted(const std::string& typed, const std::vector<std::string>& faces, int count)
{
    // For one die the whole text may match a face, so "10" is accepted when the values include 10,
    // before the per-character test could refuse it.
    if (count == 1 && std::find(faces.begin(), faces.end(), typed) != faces.end())
        return true;
    // Otherwise the length must equal the die count: for two attack dice, "B2" and "MM" pass, but
    // "B" and "B 2" do not.
    if (count < 0 || typed.size() != static_cast<size_t>(count))
        return false;
    for (char c : typed) {
        bool offered = false;
        for (const std::string& face : faces)
            offered = offered || (face.size() == 1 && face[0] == c);
        if (!offered)
            return false;
    }
    return true;
}

std::string roll_attack_dice(const std::vector<die>& dice, game_state* game, player* roller,
                             const std::vector<std::string>& faces)
{
    // An empty table has nothing to type: it rolls as below, to nothing.
    const typed_roll source = faces.empty() ? typed_roll::none : typed_roll_source(game, roller);
    if (source == typed_roll::replayed)
        return next_replayed_roll(game);
    if (source == typed_roll::asked) {
        const int count = static_cast<int>(dice.size());
        for (;;) {
            std::string typed = ui_input_dice_roll_hook(game, roller->name, faces, count);
            if (typed_roll_accepted(typed, faces, count)) {
                // The answer is noted so that worker copies replay the same result in the same
                // order.
                game->typed_rolls.push_back(typed);
                return typed;
            }
        }
    }
    std::string rolled;
    for (const die& d : dice)
        rolled += d.roll_die_face(game, faces);
    return rolled;
}

int roll_d6_value(const std::vector<die>&, game_state* game, player* roller, const std::vector<int>& values)
{
    const typed_roll source = values.empty() ? typed_roll::none : typed_roll_source(game, roller);
    if (source == typed_roll::replayed)
        return text_to_int(next_replayed_roll(game));
    if (source == typed_roll::asked) {
        std::vector<std::string> texts;
        texts.reserve(values.size());
        for (int value : values)
            texts.push_back(std::to_string(value));
        // One value is read as a whole number, so a die with more than nine
        // sides can answer 10 or 12.
        for (;;) {
            const std::string typed = ui_input_dice_roll_hook(game, roller->name, texts, 1);
            if (std::find(texts.begin(), texts.end(), typed) != texts.end()) {
                game->typed_rolls.push_back(typed);
                return text_to_int(typed);
            }
        }
    }
    static const die one_die;
    return one_die.roll_die_value(game, values);
}

int dice_damage(const std::string& rolled)
{
    long long damage = 0;
    for (char face : rolled) {
        // Only the faces '1' to '3' add damage; for example, "2B3m" scores 5.
        if (face >= '1' && face <= '3')
            damage += face - '0';
    }
    // The sum is kept as a long long and brought into the int range by clamp_to_int.
    return clamp_to_int(damage);
}

int count_blade_faces(const std::string& rolled)
{
    return static_cast<int>(std::count(rolled.begin(), rolled.end(), 'B'));
}

std::string join_dice_faces(const std::string& rolled)
{
    std::string joined;
    for (size_t i = 0; i < rolled.size(); ++i) {
        if (i > 0)
            joined += ',';
        joined += rolled[i];
    }
    return joined;
}

std::vector<std::string> dice_face_subsets(const std::string& rolled, bool skip_empty, bool unique,
                                           unsigned max_size)
{
    std::vector<std::string> result;
    const size_t n = rolled.size();
    const std::uint64_t end = std::uint64_t(1) << n;
    for (std::uint64_t mask = skip_empty ? 1 : 0; mask < end; ++mask) {
        std::string faces;
        for (size_t i = 0; i < n; ++i) {
            if (mask & (std::uint64_t(1) << i))
                faces += rolled[i];
        }
        // Sorting by unsigned code gives equal groups of faces a single spelling. For "B1", mask 3
        // gives "1B", because '1' sorts before 'B'.
        std::sort(faces.begin(), faces.end(),
                  [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
        if (faces.size() > max_size)
            continue;
        // Duplicates are found by a linear search of the results. For "11", masks 1 and 2 both
        // give "1", so with unique set the result is "1" and "11".
        if (unique && std::find(result.begin(), result.end(), faces) != result.end())
            continue;
        result.push_back(faces);
    }
    return result;
}

std::vector<std::vector<piece*>> all_subsets(const std::vector<piece*>& pieces, bool skip_empty)
{
    std::vector<std::vector<piece*>> result;
    const size_t n = pieces.size();
    const std::uint64_t end = std::uint64_t(1) << n;
    // Uses the same mask scheme as dice_face_subsets, without sorting or filtering. When
    // skip_empty is false, the empty subset comes first.
    for (std::uint64_t mask = skip_empty ? 1 : 0; mask < end; ++mask) {
        std::vector<piece*> subset;
        for (size_t i = 0; i < n; ++i) {
            if (mask & (std::uint64_t(1) << i))
                subset.push_back(pieces[i]);
        }
        result.push_back(subset);
    }
    return result;
}
