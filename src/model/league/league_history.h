#pragma once
// One finished season of a league: the sub-leagues' totals, the award
// winners and all-stars, the playoff format and series of that season, the
// league's structure as it stood, and the fielding totals per position. The
// league's histories list owns them.

#include <cstdint>

#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class LEAGUE;

constexpr int32_t LEAGUE_HISTORY_SUB_LEAGUES = 2;
constexpr int32_t LEAGUE_HISTORY_ROUNDS = 50;
constexpr int32_t LEAGUE_HISTORY_DEFENSE_AWARDS = 10;  // one per fielding position 0 to 9
constexpr int32_t LEAGUE_HISTORY_ALLSTARS = 30;
constexpr int32_t LEAGUE_HISTORY_POSITIONS = 10;
// The first league version that stores the fielding totals per position.
constexpr int32_t LEAGUE_HISTORY_POSITION_FIELDING_VERSION = 24;

class LEAGUE_HISTORY : public DATA_DEVICE_CLIENT {
public:
    // Everything empty or 0; with a league id other than 0 the league's
    // current structure is copied in (copy_structure).
    explicit LEAGUE_HISTORY(int32_t league_id = 0);
    ~LEAGUE_HISTORY() override;
    LEAGUE_HISTORY(const LEAGUE_HISTORY&) = delete;
    LEAGUE_HISTORY& operator=(const LEAGUE_HISTORY&) = delete;

    // The position fielding lines are read from league version 24 on
    // (loaded_league_version); the writer always writes them.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Appends to structure a copy of each sub-league of the league of
    // league_id in the open game's world (get_game_world) (id, name,
    // abbreviation, reserved value, designated-hitter flag), with copies of
    // its divisions (id, name, reserved value) and their team ids. Nothing
    // when the league is not found.
    void copy_structure();
    // The same copy from the league given.
    void copy_structure_of(const LEAGUE& league);

    // Empty the list, then append the current database's teams of one
    // sub-league (division by division, id by id) or of one division of the
    // structure snapshot. Ids that name no team are skipped; indices out of
    // range give an empty list. The list holds references.
    void get_sub_league_teams(int32_t sub_league_index, PTRARRAY* list) const;
    void get_division_teams(int32_t sub_league_index, int32_t division_index, PTRARRAY* list) const;

    int32_t league_id = 0;
    int32_t year = 0;
    BATTING_STATS batting[LEAGUE_HISTORY_SUB_LEAGUES];
    PITCHING_STATS pitching[LEAGUE_HISTORY_SUB_LEAGUES];
    FIELDING_STATS fielding[LEAGUE_HISTORY_SUB_LEAGUES];
    // Player ids of the winners; 0 for none.
    int32_t hitter_award_winner[LEAGUE_HISTORY_SUB_LEAGUES] = {};
    int32_t pitcher_award_winner[LEAGUE_HISTORY_SUB_LEAGUES] = {};
    int32_t rookie_award_winner[LEAGUE_HISTORY_SUB_LEAGUES] = {};
    int32_t award_10_winner[LEAGUE_HISTORY_SUB_LEAGUES] = {};
    int32_t defense_award_winners[LEAGUE_HISTORY_SUB_LEAGUES][LEAGUE_HISTORY_DEFENSE_AWARDS] = {};
    int32_t allstars[LEAGUE_HISTORY_SUB_LEAGUES][LEAGUE_HISTORY_ALLSTARS] = {};
    uint16_t round_best_of[LEAGUE_HISTORY_ROUNDS] = {};
    KELM_STRING round_names[LEAGUE_HISTORY_ROUNDS];
    uint16_t playoff_rounds = 0;
    uint16_t playoff_mode = 0;
    uint16_t playoff_round = 0;
    uint16_t playoff_wildcards = 0;
    uint8_t split_season = 0;
    int32_t champion_team_id = 0;
    int32_t allstar_winner_sub_league = 0;
    uint8_t asg_home_field = 0;
    PTRARRAY playoff_series;  // PLAYOFF_SERIES, owned
    PTRARRAY structure;       // SUB_LEAGUE with its DIVISIONs, owned
    FIELDING_STATS position_fielding[LEAGUE_HISTORY_POSITIONS];
};
