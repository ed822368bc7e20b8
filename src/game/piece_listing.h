#pragma once

class piece;

// Writes everything printed on a piece to standard output as a block of
// lines: name, unique name, lineages, cost, power line or "Location", the
// ability labels, flavour text, set and rarity. It reads the printed values
// only (no rule hook, no game state) and changes nothing.
void print_piece(const piece* p);
