#pragma once

class piece;

// Orders pieces by piece::index, their stable position among all warband
// pieces, so that containers of pieces iterate in the same order in every
// run and in every worker copy. Pieces that share an index (before the
// warbands are loaded every piece has -1) fall back to their address, which
// keeps them distinct keys.
struct piece_index_less {
    bool operator()(const piece* a, const piece* b) const;
};
