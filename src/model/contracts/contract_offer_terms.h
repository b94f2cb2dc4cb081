#pragma once
// The changes a club makes to its working offer, a draft it has not yet put
// to the player, and the putting of it to him. Every change checks that the
// draft takes it and says why not; a refused change leaves the offer as it
// was. An offer already in front of the player, or withdrawn, takes none:
// the talks answer what was put to him, not a form clicked afterwards.

#include <cstdint>

class CONTRACT_OFFER;
class LEAGUE;
class PLAYER;
class PLAYER_CONTRACT;

enum OFFER_CHANGE : int32_t {
    OFFER_CHANGED = 0,
    OFFER_NOT_A_DRAFT = 1,     // already in front of the player, or withdrawn
    OFFER_VALUE_REFUSED = 2,   // a value or a year the term does not have
    OFFER_NOT_NEGOTIABLE = 3,  // not the player's offer, or a new contract for a player under contract
};

// The statistic a vesting option counts (vesting_stat).
enum : uint8_t {
    VESTING_PLATE_APPEARANCES = 0,
    VESTING_GAMES_PLAYED = 1,
    VESTING_GAMES_STARTED = 2,
    VESTING_INNINGS = 3,
    VESTING_GAMES_FINISHED = 4,
};

// The contract types a club chooses between.
enum OFFER_CONTRACT_TYPE : int32_t {
    OFFER_TYPE_MINOR = 0,
    OFFER_TYPE_MAJOR = 1,
    OFFER_TYPE_MINOR_WITH_OPTION = 2,  // a minor league deal, a major league contract if promoted
};

// A promised role for a position player: a place in the starting lineup. A
// pitcher is promised his listed role (ROLE_STARTER, ROLE_CLOSER).
constexpr int32_t PROMISED_STARTING_LINEUP = 1;

// The amounts of money an offer names; the salary is of a year (index 0
// the first), the buyout of an option slot, the others have no index.
enum class OFFER_MONEY : int32_t {
    SALARY,
    BUYOUT,
    SIGNING_BONUS,
    MINIMUM_PA_BONUS,
    MINIMUM_IP_BONUS,
    PITCHER_AWARD_BONUS,
    HITTER_AWARD_BONUS,
    ALLSTAR_BONUS,
};
// And its counts: the vesting option's of a slot, the incentives' minimums.
enum class OFFER_COUNT : int32_t {
    VESTING_NEEDED,
    MINIMUM_PA,
    MINIMUM_IP,
};

// amount + delta held to 0..INT32_MAX.
int32_t add_money_held(int32_t amount, int64_t delta);
// The league's minimum salary as an amount; 0 without the league.
int32_t league_minimum_salary(const LEAGUE* league);
// The statistic a vesting option of the player counts by default: what his
// role is judged by (a starter's games started, a closer's games finished,
// a reliever's innings), a position player's plate appearances.
uint8_t default_vesting_stat(const PLAYER* player);

// The terms (the contract part) of another contract; the offer keeps its
// club and player.
OFFER_CHANGE copy_offer_terms(CONTRACT_OFFER& offer, const PLAYER_CONTRACT& terms);
// OFFER_KIND_FREE_AGENT or OFFER_KIND_EXTENSION.
OFFER_CHANGE set_offer_kind(CONTRACT_OFFER& offer, int32_t kind);
// 1..PLAYER_CONTRACT_MAX_YEARS; the salaries of the years dropped go, and so
// does an option of a year no longer at the contract's end.
OFFER_CHANGE set_offer_years(CONTRACT_OFFER& offer, int32_t years);
// A major league offer of no years is one of one year, and never longer
// than a contract can be.
OFFER_CHANGE hold_offer_years(CONTRACT_OFFER& offer);
// A year without a salary gets the league's minimum (the first) or the
// year before's; a minor league offer names only its first.
OFFER_CHANGE fill_empty_offer_salaries(CONTRACT_OFFER& offer, const LEAGUE* league);
// The first year's salary for every later year.
OFFER_CHANGE use_first_salary_for_all_years(CONTRACT_OFFER& offer);
// A major league contract keeps its terms; a minor league one starts
// afresh under the offer's league and season, with the major league
// option one year at the league's minimum salary.
OFFER_CHANGE set_offer_contract_type(CONTRACT_OFFER& offer, int32_t type, const LEAGUE* league);
OFFER_CHANGE set_offer_no_trade(CONTRACT_OFFER& offer, bool included);
// Slot 1 is the last year's option, slot 0 the second-to-last's, which
// stands only beside the last's: taking the last's away takes it too.
OFFER_CHANGE set_offer_optional(CONTRACT_OFFER& offer, int32_t slot, bool optional);
// CONTRACT_OPTION_; a vesting option counts the player's default
// statistic.
OFFER_CHANGE set_offer_option_type(CONTRACT_OFFER& offer, int32_t slot, int32_t type, const PLAYER* player);
// VESTING_.
OFFER_CHANGE set_offer_vesting_stat(CONTRACT_OFFER& offer, int32_t slot, int32_t stat);
// None (0), PROMISED_STARTING_LINEUP, ROLE_STARTER or ROLE_CLOSER.
OFFER_CHANGE set_offer_promised_role(CONTRACT_OFFER& offer, int32_t role);
OFFER_CHANGE set_offer_guaranteed(CONTRACT_OFFER& offer, bool guaranteed);
// An amount below 0 is 0. A salary names a year of the offer, a buyout
// slot 0 or 1.
OFFER_CHANGE set_offer_money(CONTRACT_OFFER& offer, OFFER_MONEY term, int32_t index, int32_t amount);
// The amount moved by delta, held to 0..INT32_MAX.
OFFER_CHANGE step_offer_money(CONTRACT_OFFER& offer, OFFER_MONEY term, int32_t index, int64_t delta);
// A count below 0 is 0; the vesting count names slot 0 or 1.
OFFER_CHANGE set_offer_count(CONTRACT_OFFER& offer, OFFER_COUNT term, int32_t index, int32_t count);

// Puts the draft in front of the player as an offer of the kind, in place
// of the club's earlier ones; a free agent of a league not played online
// weighs his offers at once.
OFFER_CHANGE submit_contract_offer(PLAYER& player, CONTRACT_OFFER& offer, int32_t kind);
// Asks his answer to the draft without binding either side; he answers at
// once unless he is a free agent of a league played online.
OFFER_CHANGE ask_contract_offer_response(PLAYER& player, CONTRACT_OFFER& offer, int32_t kind);
// Puts the draft holding his demand in front of him; outside online play
// he answers it at once as an inquiry.
OFFER_CHANGE put_demand_to_player(PLAYER& player, CONTRACT_OFFER& offer);
