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

// The most attack dice one roll rolls.
const int most_dice_in_one_roll = 1000;
