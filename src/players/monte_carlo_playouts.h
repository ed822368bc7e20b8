#pragma once

#include <vector>

#include "turns/action_chooser.h"

class action;
class game_state;
class player;
struct ai_job;

// How many turns a bounded playout may advance the game. The hybrid
// player's constructor sets it; -1 makes the hybrid rank by full playouts.
extern int playout_horizon;

// Plays job.iterations games on from the present position to their end,
// every action picked at random, each taken back before the next, and
// answers how many of them p won (also in job.score). They are the
// playouts numbered from job.first_playout on of a series whose base is one
// draw of the game's generator at the call (made also when there are no
// playouts to make): each playout's random picks and dice come from
// generator states of its own, derived from the base and its number. p2 is
// not used. A playout that meets a rule that never lets a turn end ends
// with the game, a draw once the turn has taken too many steps, and counts
// as won by the side then ahead on victory points, as every end does here.
int random_playouts(game_state& game, player& p, player& p2, ai_job& job);

// Plays job.iterations games on at random until playout_horizon more turns
// have begun or the game has ended, each taken back before the next, and
// answers the sum of p's victory-point gains less the opponent's, measured
// from the present position (job.score holds it unclamped). The playouts
// are numbered and seeded as random_playouts' are, and end, as theirs do,
// with a game drawn by a turn that takes too many steps, scored from there.
// p2 is not used.
int bounded_playouts(game_state& game, player& p, player& p2, ai_job& job);

// Scores every candidate by playouts after it (full playouts scored by wins,
// or, when full_playouts is false and playout_horizon is not -1, bounded
// playouts scored by victory points) and answers the candidates whose score
// lies within p's candidate tolerance of the best score, in candidate
// order; nothing when the best score is 0 or less. The candidates run one
// after another on this game state, or, when the worker pool serves the
// game, as jobs on the worker copies (worker_actions naming each
// candidate's counterparts there), each candidate's playouts shared out
// over several jobs. Each candidate is executed and played out from the
// game's generator state at the call, wherever it runs, and every playout
// is seeded by its number, so the answer depends only on the position and
// the generator, not on the number of threads. The game, its generator
// included, is as it was afterwards.
std::vector<action*> monte_carlo_rank(game_state& game, player& p, std::vector<action*>& candidates,
                                      counterpart_lists* worker_actions, int iterations, bool full_playouts);
