#pragma once
// The members of the list comparator family (platform/list_order.h) over a
// player's own lists: his season lines as the player pages list them, and
// his streaks. The load order of the lines (compare_batting_lines and its
// twins in player.h) is another order and stays as it is.

// Batting (pitching) lines: the latest year first for flag 0 and the
// earliest otherwise, then the stint the same way, then level_id and
// league_id, highest first whatever the flag.
int compare_batting_lines_by_year(const void* a, const void* b, void* flag);
int compare_pitching_lines_by_year(const void* a, const void* b, void* flag);
// Fielding lines: the latest year first for flag 0, then position,
// level_id and league_id, lowest first whatever the flag.
int compare_fielding_lines_by_year(const void* a, const void* b, void* flag);
// PLAYER_STREAK: the league id, then the streak kind, highest first.
int compare_player_streaks(const void* a, const void* b, void* flag);
// INDIVIDUAL_BATTING_STATS: by the faced pitcher's name (last, then first,
// A to Z, in the current database); a record whose pitcher is gone comes
// after every other.
int compare_batting_vs_pitchers_by_name(const void* a, const void* b, void* flag);
