#pragma once

class ability;
class ability_record;
class game_state;
class piece;

// Copying an ability for another piece. The copy is rebuilt through the
// builder registered for the source's type (ability_builders.h) from the
// argument record the source was built from, with the new owner: a new
// object of the source's class that shares the source's conditions,
// calculations and nested follow-up abilities (the same objects). Only the
// types marked "cloned" in the type table can be copied.
//
// The copy then gets the source's situation conditions behind any its
// constructor put there (the source's conditions from its assign_conditions
// are not carried over: a copy's activation conditions are the new ones of
// its constructor), is bound with the game and its list of all pieces (a
// copied triggered ability hears its event from then on), is marked as a
// copy, acts for the source's player and has no previous player.
//
// The two wrappers that can be copied hold copies of their nested abilities,
// made for the same new owner by the same rules, in order, and bound once,
// through the wrapper's own binding: an activated static ability whose
// nested ability cannot be copied cannot be copied either; a combined
// ability leaves such parts out.
//
// A source of another type, or one whose class has no builder or no record,
// gives null after the notice "No ability matches up to ID <type id> for
// <desc>" (notice_printf: the log once it is open; quiet in the worker
// copies, as their loading is, and in a search, which is not play).
//
// Every copy is kept by the game state and freed with it; the caller must not
// delete it. Each call makes a new copy.
ability* clone_ability(game_state* game, ability* source, piece* new_owner);

// Whether clone_ability can copy the source at all: its type may be copied,
// its class has a builder, the record it was built from is known (from its
// piece's load store or the game's kept copies; game may be null), and a
// wrapper's nested ability can be copied in turn. It makes nothing and
// prints nothing, so a rule that must copy an ability can refuse one that
// cannot be copied when it is built.
bool ability_can_be_cloned(game_state* game, const ability* source);

// The copy of the source for the new owner that the game state keeps for
// callers that copy the same ability each time they run (during play and
// search alike): made by clone_ability the first time it is asked for, the
// same object (or the same null) every time after, without allocating. The
// copy's binding is made outside the journal: no undo takes it back. The
// notices of a copy first made for a search on the main game reach the log
// when play first asks for it, as they would had play made it.
ability* kept_clone(game_state* game, ability* source, piece* new_owner);

// An ability that a rule of the game makes for a piece, rather than reading
// it from the piece's file: built through the builder registered for the
// record's type, from a copy of the record, and kept by the game state with
// that copy as the copies are, so that it can be copied in turn like an
// ability read from a file. It is no copy itself. The caller binds it; the
// game state frees it, and the caller must not. Null when the type has no
// builder or the builder refuses the record.
ability* build_kept_ability(game_state* game, const ability_record& record, piece* owner);
