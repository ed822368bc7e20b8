#pragma once

// Code that ends the program on a fatal input error (a required value missing
// from a piece file) calls prepare_fatal_exit before it prints its message:
// a front end that has taken over the terminal gives it back first, so the
// message stays visible after the program has ended.

// Set by the front end while it holds the terminal; null otherwise.
extern void (*before_fatal_exit)();

// Runs before_fatal_exit when one is set.
void prepare_fatal_exit();
