#pragma once

#include <string>
#include <vector>

#include "conditions/condition.h"
#include "journal/events/event_listener.h"
#include "support/test_abilities.h"

class game_state;
class piece;
class player;
class zone;

// Helpers for the tests of trigger conditions: a triggered ability carried
// by a piece and bound to its event, and hand-built zone and player
// conditions that record what they are asked.

// The piece carries the ability, which acts for the piece's controller and
// is bound to its trigger event as at warband loading.
void carry_trigger(game_state& game, test_triggered_ability& ability);

// Asks a trigger condition at every raising of an event, for an ability
// that listens for that event, the way the ability's trigger listener asks
// it, and keeps each answer, whether the resolve flag stayed set, and how
// many journal records the asking made. Registered once, as part of the
// starting position (the caller commits it with the position).
struct trigger_probe {
    game_state& game;
    condition& tested;
    ability& asking;
    std::vector<bool> answers;
    std::vector<bool> resolves;
    std::vector<std::size_t> records;
    event_listener listener;

    trigger_probe(game_state& game, int event_id, condition& tested, ability& asking);
    // The answers as "+" (true) and "-" (false), in order.
    std::string heard() const;
};

// One question a zone condition was asked.
struct zone_question {
    piece* reference;
    piece* subject;
    player* pl;
    zone* candidate;
};

// A zone condition that accepts every zone but the refused ones and keeps
// every question it is asked.
class recording_zone_condition : public condition {
public:
    std::vector<zone*> refused;
    std::vector<zone_question> asked;

    recording_zone_condition();
    bool test_zone(game_state* game, ability* source, piece* reference, piece* subject, player* pl,
                   zone* candidate) override;
};

// A player condition with a fixed answer that keeps the pieces and players
// it is asked about.
class recording_player_condition : public condition {
public:
    bool answer;
    std::vector<piece*> pieces;
    std::vector<player*> players;

    explicit recording_player_condition(bool answer);
    bool test_player(game_state* game, ability* source, piece* p, player* candidate) override;
};

// The names of the pieces, "-" for none.
std::string name_of(const piece* p);
