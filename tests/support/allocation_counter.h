#pragma once

// Counts the heap allocations a stretch of test code makes. Counting needs
// the sanitizer build, whose allocator reports every allocation to a hook;
// elsewhere allocation_counting_available() is false and tests skip.
bool allocation_counting_available();
void start_counting_allocations();
// The allocations made since start_counting_allocations.
long stop_counting_allocations();
