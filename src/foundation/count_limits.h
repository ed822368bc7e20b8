#pragma once

// Counts that the rules, evaluation and piece files feed and that the program
// turns into one object each: alternatives offered one per amount, dice
// rolled one per die. A number at the int limits would otherwise make an
// offer or a roll without end; each such count stops at a ceiling that no
// game of pieces and rules of a playable size comes near.

// The most alternatives of one kind offered for one choice: the X values of
// a variable cost, the damage amounts offered for one piece, the sets of
// dice that may be rolled again.
const int most_offered_choices = 1000;

// The most attack dice one roll rolls.
const int most_dice_in_one_roll = 1000;
