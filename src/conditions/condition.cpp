#include "conditions/condition.h"

condition::condition(const std::string& description_) : type_id(-1), description(description_) {}

condition::~condition() {}

std::string condition::get_description() const { return description; }

bool condition::test_situation(game_state*, ability*) { return false; }

bool condition::test_piece(game_state*, ability*, piece*) { return false; }

bool condition::test_zone(game_state*, ability*, piece*, piece*, player*, zone*) { return false; }

bool condition::test_trigger(game_state*, ability*, void*, bool*) { return false; }

bool condition::test_player(game_state*, ability*, piece*, player*) { return false; }

std::string condition::get_tag() const { return tag; }
