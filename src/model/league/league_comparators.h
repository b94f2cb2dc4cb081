#pragma once
// The league members of the list comparator family (platform/list_order.h).

// The league level, highest first; equal levels by league name byte-wise,
// Z to A for flag 0 and A to Z otherwise, an absent name below every name;
// the same level and name compare equal.
int compare_leagues_by_level(const void* a, const void* b, void* flag);

// avg_rating_overall, highest first for flag 0 and lowest first otherwise;
// equal ratings give 0.
int compare_leagues_by_rating(const void* a, const void* b, void* flag);

// PLAYER_ORIGIN entries: the percentage, then the nation id, both highest
// first for flag 0 and lowest first otherwise (a NaN percentage falls to
// the nation id).
int compare_origins_by_percent(const void* a, const void* b, void* flag);
