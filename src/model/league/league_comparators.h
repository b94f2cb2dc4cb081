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

// league_id, the order of the leagues in the playoff set-up and the league
// lists: highest first for flag 0 and lowest first otherwise.
int compare_leagues_by_id(const void* a, const void* b, void* flag);

// PLAYOFF_SLOT entries of a bracket being set up. By seed: the sub-league,
// then the seed, both highest first (byes, seed 255, ahead of seed 1). By
// place: the sub-league highest first; within it the wild cards first, the
// higher wild-card number first, then the higher division place (byes,
// place 0, last). A non-zero flag reverses the whole order.
int compare_playoff_slots_by_seed(const void* a, const void* b, void* flag);
int compare_playoff_slots_by_place(const void* a, const void* b, void* flag);
