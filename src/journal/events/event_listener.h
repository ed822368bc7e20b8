#pragma once

#include <functional>
#include <string>

class game_state;

// A listener of game events: (event id, game, text, data). Listeners are
// registered and compared by address; their owner keeps them alive while
// they are registered.
typedef std::function<void(int, game_state*, const std::string&, void*)> event_listener;
