#pragma once

// The number of times the program has called operator new so far. The
// benchmark program replaces the global operator new to count them.
long allocations_so_far();
