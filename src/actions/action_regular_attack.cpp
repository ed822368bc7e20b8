#include "actions/action_regular_attack.h"

action_regular_attack::action_regular_attack() {}
