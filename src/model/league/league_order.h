#pragma once
// The orders of leagues and of league events that league lists and the
// calendar views sort by. Each returns -1 when a comes first, 1 when b does
// and 0 when it sees no order.

class LEAGUE;
class LEAGUE_EVENT;

// league_level highest first (the lowest levels, such as college, before the
// majors), then the league names byte-wise Z to A, an absent name below any
// name; then 0. A non-zero flag reverses both keys.
int compare_leagues_by_level(const LEAGUE* a, const LEAGUE* b, int flag);

// league_level highest first, then avg_rating_overall highest first; then 0.
// A non-zero flag reverses both keys: level, then rating, ascending, the
// order in which the league selector lists them.
int compare_leagues_by_level_and_rating(const LEAGUE* a, const LEAGUE* b, int flag);

// The events' start dates (time of day included), later first for flag 0,
// earlier first otherwise; 0 for the same moment.
int compare_league_events_by_date(const LEAGUE_EVENT* a, const LEAGUE_EVENT* b, int flag);
