#pragma once
// Who counts as a prospect, their order and the points a place in the
// top 100 gives an organisation.

#include <cstdint>

class CALENDAR_DATE;
class PLAYER;
class PTRARRAY;

// Under 26 in whole years on 1 January of the year and under 45 days of
// major-league service.
bool is_prospect(const PLAYER& player, int32_t year);

// Values each listed player as the scouting agency sees his potential (his
// displayed ratings and displayed values become the agency's): the talent
// value, or the pitching talent for a pitcher under kind 0 and for every
// player under a kind of 12 or more; a pitcher graded below a starter at
// 0.8; adjusted by this season's performance at levels 1-6 and by the
// international complex. Sets rank_value and rank_level of every player
// examined, removes those no longer prospects (26 on 1 January, 45 days of
// major-league service), and scales so that the league's leading group of
// each kind (12 pitchers and 13 others per 25 teams) averages 1000. Sorted
// best first: value, level, own talent value, higher id.
void rank_prospects(PTRARRAY* list, int32_t year, int32_t kind);

// The steps of rank_prospects. A player of an organisation's international
// complex counts at 0.9, and below 20 (exact age from today's day of the
// year) a twentieth less for each year short; 1 for everybody else.
double international_complex_factor(const PLAYER& player, const CALENDAR_DATE& today);
// 26 or more on 1 January of today's year (judged on a complete birth date
// only), or 45 days of major-league service.
bool no_longer_prospect(const PLAYER& player, int32_t today_year);
// The base (a reliever's at 0.8) adjusted by the performance percentage.
double adjusted_prospect_value(double base, bool relief, double performance);
// Sorts the list, scales every rank value so that the leading group of each
// kind (by his own position) averages 1000 (0 for a kind without a group or
// with a mean of 0), sorts again.
void scale_prospect_values(PTRARRAY* list, int32_t teams);

// The farm-system points of the place (0-based) in a league's top 100.
int32_t farm_system_points(int32_t place);
