#pragma once

// The fixed texts of both forms of Rush.
inline constexpr const char* rush_desc = "Rush";
inline constexpr const char* rush_desc_long =
    "Choose a cell holding allies of this creature; move each of those allies one cell, one at a time.";
