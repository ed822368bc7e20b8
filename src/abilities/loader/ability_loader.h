#pragma once

class TiXmlElement;
class ability;
class piece;

// Ability elements nested deeper than this (an element inside an element
// ... of a piece's ability lists, these counting 1) are skipped.
const int max_ability_nesting = 8;

// Builds the ability of the given type id from its element of a piece file,
// for that owner, or null. In turn:
// - a type without a case (its name is in the type table only) prints
//   "FILE: PATH: NAME (ID) has no ability class, ability skipped";
// - the case reads the type's elements into an argument record; a missing
//   required element ends the program with exit code 25 (see
//   ability_element_reader);
// - a nested ability that is missing or unusable prints "FILE: PATH: nested
//   NAME missing or unusable, ability skipped";
// - a type whose class has not registered a builder prints the "has no
//   ability class" line above;
// - the class's builder makes the ability, or refuses the record, which
//   prints "FILE: PATH: REASON, ability skipped";
// - the new ability is completed: the conditions of ability_conditions are
//   appended to its conditions and, for an activated ability only, those of
//   assign_conditions to its activation conditions, behind piece_in_play.
// Everything made on the way (the ability, nested abilities, the record,
// conditions and calculations) goes to the owner's load store, made here
// when the piece has none yet; the piece frees it. Null for a null element
// or owner.
ability* create_ability_of_type(int type_id, const TiXmlElement* element, piece* owner);

// The ability an ability element describes, for that owner, or null: null
// after "FILE: PATH: no type, ability skipped" for a missing or empty
// <type>, after the log line "Could not create ability TYPE" for a type the
// catalogue does not hold; otherwise what create_ability_of_type gives.
ability* create_ability_from_xml(const TiXmlElement* element, piece* owner);
