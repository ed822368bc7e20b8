#pragma once

class game_state;

// A worker thread's start record: the worker copy it works on and its
// index among the workers (the position of its copy in the main game's
// worker_copies, and of its list in each decision's counterpart lists).
// The worker frees it when it ends.
struct ai_worker_arg {
    game_state* copy;
    int index;
};
