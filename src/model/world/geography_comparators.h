#pragma once
// The geography members of the list comparator family
// (platform/list_order.h): nations, cities and parks. Name keys run A to Z
// for flag 0 and the flag reverses the whole result; number keys run from
// the highest for flag 0.

// Nations.
int compare_nations_by_short_name(const void* a, const void* b, void* flag);   // collated, no case
int compare_nations_by_name(const void* a, const void* b, void* flag);         // collated, no case
int compare_nations_by_abbreviation(const void* a, const void* b, void* flag);  // byte-wise
int compare_nations_by_demonym(const void* a, const void* b, void* flag);       // byte-wise
int compare_nations_by_continent(const void* a, const void* b, void* flag);     // byte-wise
int compare_nations_by_population(const void* a, const void* b, void* flag);
int compare_nations_by_league_count(const void* a, const void* b, void* flag);
int compare_nations_by_team_count(const void* a, const void* b, void* flag);
int compare_nations_by_player_count(const void* a, const void* b, void* flag);
// Baseball quality, then the short names Z to A (both reversed by the flag).
int compare_nations_by_quality(const void* a, const void* b, void* flag);

// Cities. By name: the names collated without case, equal names the higher
// id first in both directions. By state: the state names (a city without a
// state first), then the city order.
int compare_cities_by_name(const void* a, const void* b, void* flag);
int compare_cities_by_state(const void* a, const void* b, void* flag);
int compare_cities_by_population(const void* a, const void* b, void* flag);
int compare_cities_by_latitude(const void* a, const void* b, void* flag);
int compare_cities_by_longitude(const void* a, const void* b, void* flag);

// States by name, collated without case; a state without a name compares
// equal to every state.
int compare_states_by_name(const void* a, const void* b, void* flag);

// Parks by name, byte-wise; a park without a name before every named one.
int compare_parks_by_name(const void* a, const void* b, void* flag);
