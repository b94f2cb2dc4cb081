#pragma once
// A player's contract: who holds it, its seasons and their salaries, the
// bonuses and options.
//
// Incomplete: the fields and the money values the league code needs so far;
// the stored form and the contract rules come with the contract records.

#include <cstdint>

constexpr int PLAYER_CONTRACT_MAX_YEARS = 10;

class PLAYER_CONTRACT {
public:
    // Signing bonus plus the salaries of the contract's seasons.
    int32_t get_total_value() const;
    // The salaries of the contract's seasons divided by its number of
    // seasons, rounded half away from zero; 0 for a contract of 0 seasons.
    int32_t average_salary() const;

    uint8_t is_major = 1;
    uint8_t no_trade = 0;
    uint8_t major_league_option = 0;
    uint8_t non_guaranteed = 0;
    uint8_t option_mark[2] = {};
    uint8_t option_type[2] = {};
    uint8_t vesting_stat[2] = {};
    int16_t vesting_needed[2] = {};
    int32_t option_buyout[2] = {};
    uint8_t promised_role = 0;
    int32_t signing_bonus = 0;
    int32_t contract_team_id = 0;
    int32_t player_id = 0;
    int32_t contract_league_id = 0;
    int32_t season_year = 0;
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
