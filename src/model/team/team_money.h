#pragma once
// What the team's payroll and budget sums share: the clamp of a 64-bit sum
// to a money amount, the league whose state and rules they read, and the
// world's switches that make staff and scouts cost money.

#include <cstdint>

class LEAGUE;
class PTRARRAY;
class TEAM;

int32_t clamp_money(int64_t amount);
// The team's own league; null without one.
LEAGUE* payroll_league(const TEAM& team);
bool coaches_are_paid();
bool scouts_are_paid();

// One walk over the database's offers: the first-year salaries and the
// signing bonuses (international amateurs' above the cap taxed 100 %) of
// the team's open free-agent offers.
struct OPEN_OFFER_SUMS {
    int64_t salaries = 0;
    int64_t bonuses = 0;
};
OPEN_OFFER_SUMS sum_open_offers(const TEAM& team);
// The player of an open free-agent offer of the team (submitted, not an
// inquiry, with terms, to a free agent who has not taken another team's
// offer); null when the offer is not open.
const class PLAYER* open_offer_player(const class CONTRACT_OFFER& offer, int32_t team_id);
// The player payroll without the offers (no list: the organisation).
int64_t sum_player_salaries(const TEAM& team, bool minor_discount, const PTRARRAY* list);
