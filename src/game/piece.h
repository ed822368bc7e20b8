#pragma once

#include <memory>
#include <string>
#include <vector>

class ability_load_store;
class player;
class zone;
class triggered_ability;
class static_ability;
class activated_ability;

// One miniature of a warband. Every warband entry is an object of its own,
// built afresh from the miniature's definition file, so two copies of one
// miniature share only their name. The printed values stay as loaded: the
// values in play are asked of the game state's rule hook lists. The damage on
// a piece lives in the game state, not here.
class piece {
public:
    explicit piece(const std::string& name);
    // Frees the load store, and with it every ability built for the piece.
    ~piece();
    piece(const piece&) = delete;
    piece& operator=(const piece&) = delete;

    // Sets the name shown in texts and menus; the definition name stays.
    void set_name(const std::string& new_display_name);
    // True when at least two of the four aspect costs are non-zero.
    bool has_several_aspects() const;
    // Appends the aspects whose cost is above zero, in the order valor,
    // fear, madness, passion. Does not clear the list first.
    void build_aspects();

    player* owner;
    player* controller;
    ::zone* zone;
    bool is_creature;
    bool is_location;
    // -1 marks a variable spawn cost, written "*".
    int spawn_cost;
    int aspect_cost_passion;
    int aspect_cost_valor;
    int aspect_cost_madness;
    int aspect_cost_fear;
    std::vector<int> aspects;
    std::vector<int> lineages;
    bool is_unique;
    std::string unique_name;
    // One-letter board tag given by game setup.
    std::string tag;
    int power;
    int defense;
    int life;
    std::vector<triggered_ability*> triggered_abilities;
    std::vector<static_ability*> static_abilities;
    std::vector<activated_ability*> activated_abilities;
    // Everything the ability loader made for the piece: the abilities of the
    // three lists, the abilities nested in them, their argument records,
    // conditions and calculations. Made by the loader's first ability; null
    // for a piece without loaded abilities.
    std::unique_ptr<ability_load_store> load_store;
    // The untagged name from the definition file; never changes.
    std::string name;
    std::string util_name;
    // The tagged name "Name (A)" once game setup has tagged the piece.
    std::string display_name;
    // Stable position among all warband pieces of both players, given when
    // the warbands are loaded; every ordering of pieces that must replay
    // identically uses it.
    int index;
    // Counts the piece's entries into play (journaled). Effects that
    // remember a piece store it alongside, so that a piece that has left and
    // come back counts as a different piece.
    int incarnation;
    std::string flavor_text;
    int rarity;
    int set;
    int number;
};

// The order of every sort of pieces: byte order of the display names.
bool piece_name_less(const piece* a, const piece* b);

// The cost text: "*" for a variable spawn cost, else the spawn cost when it
// is above zero, then the aspect letters ("3VVM", "*F", "P").
std::string piece_cost_string(const piece* p);
