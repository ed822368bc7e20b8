#pragma once

// Counts that the rules, evaluation and piece files feed and that the program
// turns into one object each: alternatives offered one per amount, dice
// rolled one per die. A number at the int limits would otherwise make an
// offer or a roll without end; each such count stops at a ceiling that no
// game of pieces and rules of a playable size comes near.

// The most alternatives of one kind offered for one choice: the X values of
// a variable cost, the damage amounts offered for one piece.
const int most_offered_choices = 1000;

// The most sets of dice offered to be rolled again after one roll. A roll
// offers the product over its faces of (dice showing the face + 1), less
// one: with the attack die's six faces, 30 dice give at most 6^6 - 1, five
// of each face. Every roll of up to 30 dice, about twice the longest rolls
// of seeded games with the shipped pieces, is offered every set; a longer
// roll that has more is offered the first sets in their order. Each set
// offered is an effect object of its own, in every game state that follows
// the game.
const int most_reroll_choices = 46655;

// The most steps one turn takes before the game ends in a draw. The
// longest turns of seeded games with the shipped pieces take about 300.
const int most_steps_in_one_turn = 5000;

// How far a computer's search follows a turn that may never end. A chain
// of abilities that keeps setting itself off holds its turn until the draw
// at most_steps_in_one_turn, and each of its thousands of steps may be a
// decision: a search that followed the chain from each of them on to the
// draw would make the turn cost the square of that bound. So a line or a
// playout is scored where it stands once this many abilities have been set
// off since the phase last offered its own actions (in searches of seeded
// games with the shipped pieces, at most 13 are), or once its turn has
// taken this many steps (at most about 370).
const int most_chain_triggers_a_search_follows = 64;
const int most_turn_steps_a_search_follows = 1000;

// The most attack dice one roll rolls.
const int most_dice_in_one_roll = 1000;
