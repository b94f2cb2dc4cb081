#pragma once
// A player's contract: who holds it, its seasons and their salaries, the
// bonuses and options. Every player carries two (the running contract and a
// signed extension); an offer is a contract with the state of the talks.

// Least version: the contract rules beyond the money values come with the
// contract operations.

#include <cstdint>

#include "platform/data_device.h"

class ID_CHANGE_MAP;

constexpr int PLAYER_CONTRACT_MAX_YEARS = 10;

// The newest stored form, always written.
constexpr int32_t PLAYER_CONTRACT_VERSION = 5;
// The version under which contracts inside player records are read; the
// world file's table of record versions sets it. Offers read their contract
// part under offers_file_version instead.
extern int32_t contract_record_version;

// Option kinds of option_type.
enum : uint8_t {
    CONTRACT_OPTION_NONE = 0,
    CONTRACT_OPTION_PLAYER = 1,
    CONTRACT_OPTION_TEAM = 2,
    CONTRACT_OPTION_VESTING = 3,
};

class PLAYER_CONTRACT : public DATA_DEVICE_CLIENT {
public:
    PLAYER_CONTRACT() = default;
    // A one-year contract at the league's minimum salary, held under that
    // league's rules; without such a league the salary stays 0.
    explicit PLAYER_CONTRACT(int32_t league_id);
    PLAYER_CONTRACT(const PLAYER_CONTRACT&) = default;
    PLAYER_CONTRACT& operator=(const PLAYER_CONTRACT&) = default;
    ~PLAYER_CONTRACT() override = default;

    // The record under contract_record_version.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // The record under the given version. Fields the version does not carry
    // read as 0; allstar_bonus is never stored and reads as 0.
    bool read_contract(DATA_DEVICE* device, int32_t version);

    // Signing bonus plus the salaries of the contract's seasons.
    int32_t get_total_value() const;
    // Total value divided by the number of seasons, rounded half away from
    // zero; 0 for a contract of 0 seasons.
    int32_t get_average_salary() const;
    // The money the team owes whatever happens: the signing bonus, plus for a
    // guaranteed major league contract each season's salary (3 % less per
    // later season when discounted), an option season counting its buyout.
    int32_t get_guaranteed_value(bool discounted) const;
    // Total value plus every bonus earned in every season.
    int32_t get_maximum_value() const;
    // Every term back to 0, and is_major 1; the team and player stay.
    void reset_terms();

    uint8_t is_major = 1;
    uint8_t no_trade = 0;
    uint8_t major_league_option = 0;
    uint8_t non_guaranteed = 0;
    uint8_t option_mark[2] = {};
    uint8_t option_type[2] = {};   // slot 0: second-to-last season, slot 1: last
    uint8_t vesting_stat[2] = {};  // 0 PA, 1 games, 2 GS, 3 IP, 4 GF
    int16_t vesting_needed[2] = {};
    int32_t option_buyout[2] = {};
    uint8_t promised_role = 0;
    int32_t signing_bonus = 0;
    int32_t contract_team_id = 0;
    int32_t player_id = 0;
    int32_t contract_league_id = 0;
    int32_t season_year = 0;  // calendar year of the first season
    int32_t salary[PLAYER_CONTRACT_MAX_YEARS] = {};
    uint8_t years = 0;  // 0 to 10
    uint8_t current_year = 0;
    int16_t minimum_pa = 0;
    int32_t minimum_pa_bonus = 0;
    int16_t minimum_ip = 0;
    int32_t minimum_ip_bonus = 0;
    int32_t mvp_bonus = 0;
    int32_t cyyoung_bonus = 0;
    int32_t allstar_bonus = 0;  // not stored
};

// After a purge renumbered records: the player, team and league ids of the
// contract take their new values (ids the map does not know stay).
void remap_contract_ids(PLAYER_CONTRACT* contract, const ID_CHANGE_MAP* map);

// What the first contract is worth to its player against the second: V(first)
// / V(second) (CONTRACT_OFFER::get_value_to_player), 1.0 when the second is
// worth nothing.
double calc_offer_value_ratio(int32_t league_id, const PLAYER_CONTRACT* offer, int32_t reference_league_id,
                              const PLAYER_CONTRACT* reference);

// A contract's worth to a player of ability tier 0..7 (weakest first): a
// minor league contract counts a quarter up to two thirds of the value for
// tiers 0..3, a non-guaranteed major league one a sixth (tier 0) up to five
// sixths (tier 7), a guaranteed one the whole value. Divisions by whole
// numbers truncate, the others round.
double value_by_ability_tier(double value, int32_t tier, const PLAYER_CONTRACT& contract);

// A player who hardly played over this season and the last cannot ask for a
// full contract: scales the demanded contract by his share of a regular's
// playing time (0.2 at least) and shortens it when that share is small.
// Answers the factor; 1.0 leaves the contract as it was.
double apply_playing_time_discount(int32_t player_id, int32_t league_id, PLAYER_CONTRACT* contract);

class LEAGUE;
class PLAYER;
// Parts of the salary demand: the seasons a player asks for at position code
// (2..10 hitters, 11 starter, 12 reliever, 13 closer) and grade n in his
// league, and the salary of grade n, level w in a league.
int32_t demanded_contract_years(const PLAYER& player, const LEAGUE* league, int32_t code, int32_t n);
int32_t demanded_salary_of_grade(const LEAGUE* league, int32_t code, int32_t n, int32_t w);
