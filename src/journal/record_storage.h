#pragma once

#include <cstddef>

// Where journal records live. Every game state keeps its records for ever
// (spare ones on their kind's stack), and a long search path holds tens of
// thousands of small ones at once, so each record is carved out of
// large blocks at its exact size, a multiple of 8 bytes, instead of being
// a heap block of its own with the heap's word in front and its size
// rounded up. A destroyed record's room goes on a list of free rooms of its
// size and serves the next record of that size; the blocks are never given
// back. Larger sizes go to the heap. Safe to use from several threads:
// each thread carves from blocks and free rooms of its own, so no lock is
// taken and the records of worker copies never share a cache line; a room
// given back goes to the free rooms of the thread that gives it back.
class record_storage {
public:
    // Room for a record of the size (8-byte aligned).
    static void* allocate(std::size_t size);
    // Takes back the room of a record of the size.
    static void release(void* room, std::size_t size);
    // The sizes up to which rooms are carved out of the blocks.
    static const std::size_t largest_carved = 256;
};
