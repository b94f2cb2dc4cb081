#pragma once
// The money arithmetic the initial finances and the year end share.

#include <cstdint>

class LEAGUE;

// The largest multiple of steps x budget_step not above the value.
int32_t league_cut_to_steps(const LEAGUE& league, int64_t value, int32_t steps);
// A new national media contract of a team of the market size.
int32_t league_national_media_contract(const LEAGUE& league, int32_t market);
// A new local media contract of a team of the market size and fan interest,
// raised to the next money step.
int32_t league_local_media_contract(const LEAGUE& league, int32_t market, int32_t interest);
// The league's average ticket price bent by the fan interest.
double league_ticket_price_for_interest(const LEAGUE& league, int32_t interest);
// A season's merchandising revenue, scaled to the schedule length.
int32_t league_merchandising_revenue(const LEAGUE& league, int32_t market, int32_t loyalty, int32_t interest);
