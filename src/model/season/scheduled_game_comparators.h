#pragma once
// Scheduled-game members of the list comparator family
// (platform/list_order.h) beside the date order of scheduled_game_order.h.

// compare_scheduled_games_by_date as a list comparator.
int compare_scheduled_games_by_date(const void* a, const void* b, void* flag);

// Games of a human-run team (either side) first for flag 0 and last
// otherwise; then the date order with flag 1, earliest first.
int compare_scheduled_games_human_first(const void* a, const void* b, void* flag);
