/*
 * Attaches a triggered ability to a piece, probes a condition on each raising of an event as a
 * trigger listener would, and provides zone and player conditions that log every question they are
 * asked. The probe's listener captures this and is registered by address, so the probe must
 * outlive that registration and must not be moved.
 */
#include "support/trigger_fixture.h"

#include <algorithm>

#include "game/game_state.h"
#include "game/piece.h"

void carry_trigger(game_state& game, test_triggered_ability& ability) {
    ability.owner->triggered_abilities.push_back(&ability);
    // The acting player is taken from the owner's current controller before binding against every
    // piece of the game.
    ability.player = ability.owner->controller;
    ability.bind(&game, game.all_pieces);
}

trigger_probe::trigger_probe(game_state& game_, int event_id, condition& tested_, ability& asking_)
    : game(game_), tested(tested_), asking(asking_) {
    listener = [this](int, game_state* g, const std::string&, void* data) {
        // Open changes counted before and after the test give the records it made: for example, 3
        // then 5 means 2.
        const std::size_t before = g->open_change_count();
        bool resolve = true;
        answers.push_back(tested.test_trigger(g, &asking, data, &resolve));
        resolves.push_back(resolve);
        records.push_back(g->open_change_count() - before);
    };
    game.add_event_listener(event_id, &listener);
}

std::string trigger_probe::heard() const {
    std::string out;
    for (bool answer : answers) out += answer ? "+" : "-";
    return out;
}

recording_zone_condition::recording_zone_condition() : condition("recording zone condition") {}

bool recording_zone_condition::test_zone(game_state*, ability*, piece* reference, piece* subject, player* pl,
                                         zone* candidate) {
    asked.push_back(zone_question{reference, subject, pl, candidate});
    // A zone is accepted unless it is in refused, so an empty list accepts every zone.
    return std::find(refused.begin(), refused.end(), candidate) == refused.end();
}

recording_player_condition::recording_player_condition(bool answer_)
    : condition("recording player condition"), answer(answer_) {}

bool recording_player_condition::test_player(game_state*, ability*, piece* p, player* candidate) {
    pieces.push_back(p);
    players.push_back(candidate);
    return answer;
}

// A null piece gives "-" so that absent pieces still print.
std::string name_of(const piece* p) { return p == nullptr ? "-" : p->name; }
