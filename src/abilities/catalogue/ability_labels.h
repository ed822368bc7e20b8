#pragma once

#include <string>

class ability;
class piece;

// The label of one ability as a person reads it: the tags of its tagged
// conditions and its cost code ("(B)", "(3)", "(X)", "(Shield)", "(CiP)"),
// then ":" and its name (short form) or its full text (long form). The
// short label of an ability without a name is empty. Bold marks are never
// added: the tagged form has no reader yet.
std::string ability_label(const ability* a, bool long_form, bool tagged);

// One line for all of a piece's abilities: a blank, then the labels of its
// static, activated and triggered abilities (each list in order), separated
// by ", ", empty labels left out. Just the blank when no label remains.
std::string ability_list_label(const piece* p, bool long_form);
