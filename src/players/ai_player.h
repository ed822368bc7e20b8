#pragma once

#include <string>
#include <vector>

#include "players/player.h"
#include "turns/action_chooser.h"

class game_state;

// The base of the computer opponents. Besides the side's data it holds the
// style and four preference lists: while this side searches, the game rolls
// the dice of both sides from these lists instead of from the real dice, so
// the style decides what the opponent expects of the dice when it looks
// ahead (better luck for itself, worse luck, fair dice, or one fixed value).
class ai_player : public player {
public:
    // Selects the preference lists (1 optimistic, 2 and 4 fair, 3
    // pessimistic, 0 one fixed value each; any other value fair).
    int style;
    // How far behind the best Monte Carlo candidate another may be, as a
    // fraction of the best, and still be kept. Set by the players that use
    // playouts; 0 here.
    double candidate_tolerance;
    // Attack-die faces assumed for this side's own dice while it searches.
    std::vector<std::string> own_attack_faces;
    // Attack-die faces assumed for the other side's dice.
    std::vector<std::string> other_attack_faces;
    // Initiative values assumed for this side's own roll.
    std::vector<int> own_initiative_values;
    // Initiative values assumed for the other side's roll.
    std::vector<int> other_initiative_values;

    ai_player(const std::string& name, int style);
    ~ai_player() override;

    // The thinking entry that the game loop calls for this side's
    // decisions, with this player as its context.
    virtual action_chooser chooser(game_state* game) = 0;

private:
    // Fills the four (empty) lists for the style; only the constructor calls
    // it.
    void init_preferences();
};
