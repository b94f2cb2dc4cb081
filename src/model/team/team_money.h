#pragma once
// What the team's payroll and budget sums share: the clamp of a 64-bit sum
// to a money amount, the league whose state and rules they read, and the
// world's switches that make staff and scouts cost money.

#include <cstdint>
#include <vector>

class LEAGUE;
class PTRARRAY;
class TEAM;

int32_t clamp_money(int64_t amount);
// The team's own league; null without one.
LEAGUE* payroll_league(const TEAM& team);
// Whether the league's player payrolls count next season's salaries: in the
// off-season before the contracts are renewed. Such a sum may draw random
// values; false without a league.
bool payroll_projects_next_season(const LEAGUE* league);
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
// The player payroll without the offers (no list: the organisation). The
// organisation's sum in this season's terms (after the renewals, or outside
// the off-season) is kept for the club while everything its walk read
// stands (the clubs and their lists, the players' records, flags and this
// year's terms, the league's minimum and season), unless it met a free
// agent.
int64_t sum_player_salaries(const TEAM& team, bool minor_discount, const PTRARRAY* list);
// Whether the organisation's sum with the discount as asked would be
// served kept now.
bool player_salaries_kept(const TEAM& team, bool minor_discount);

// Whether the places of the club's offers in the database's list would be
// served kept now (the offers themselves are read afresh on every
// question).
bool offer_places_kept(const TEAM& team);

// While a club makes its free-agent offers of a day nothing moves its
// players, their contracts or its staff, and the database's offers change
// only through the offers it makes. A hold open for the club keeps what its
// money questions walk the organisation for (the player payroll without the
// offers, next season's committed salaries, the staff payroll); the offers
// themselves are read afresh on every question, at the places where the
// club's offers stand in the database's list (kept for every club, hold or
// not, and kept right by the offers' writers). A sum is kept only when its
// walk drew no random value and met no free agent among the club's players
// (whose offers the club may be changing). What drops the kept sums:
// `forget` and the end of the hold.
// One hold at a time: a hold opened while another is open keeps nothing.
class PAYROLL_HOLD {
public:
    explicit PAYROLL_HOLD(const TEAM& team);
    ~PAYROLL_HOLD();
    PAYROLL_HOLD(const PAYROLL_HOLD&) = delete;
    PAYROLL_HOLD& operator=(const PAYROLL_HOLD&) = delete;

    // The club's players, contracts or staff changed: everything afresh.
    void forget();

private:
    bool owner_ = false;
};

// Under a hold open for the team, the places in the database's list of the
// offers it made, in list order (found now when not known, as a money
// question would find them); null without such a hold.
const std::vector<int32_t>* held_offer_places(const TEAM& team);

// Under a hold open for the team, whether its money questions would walk
// nothing: the player payroll without the discount and the staff payroll
// are kept, and with next_season next season's committed salaries (without
// the expiring contracts) too. Such questions then draw no random value.
bool payroll_sums_held(const TEAM& team, bool next_season);

// The organisation's player payroll (without the minor-league discount) and
// its open offers, summed once for money questions asked at one moment, as
// TEAM::compute_player_payroll(true) and TEAM::compute_free_budget(nullptr,
// true) give them: valid while nothing moves a player, a contract, a staff
// member or an offer, so its owner asks everything before it changes
// anything. The offers and, when their walk drew no random value (it then
// read only the world, which stands), the salaries serve every question; a
// walk that drew is walked again for each question after the first, as the
// fresh questions would walk it.
class PAYROLL_MOMENT {
public:
    explicit PAYROLL_MOMENT(const TEAM& team);
    PAYROLL_MOMENT(const PAYROLL_MOMENT&) = delete;
    PAYROLL_MOMENT& operator=(const PAYROLL_MOMENT&) = delete;

    int32_t player_payroll();
    int32_t free_budget();

private:
    int64_t salaries();

    const TEAM& team_;
    int64_t salaries_ = 0;
    bool drew_ = false;
    bool taken_ = false;
    OPEN_OFFER_SUMS offers_;
};
