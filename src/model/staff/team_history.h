#pragma once
// One finished season of one team: placement, standings line, statistics,
// a copy of the finances, best players, manager and playoff series. A team
// keeps one per season; coaches and human managers keep the same record as
// their job history, one per team and season worked.
//
// The stored form follows the teams record format version in force
// (teams_file_version), also where the entry sits inside a coach's or a
// human manager's record.

#include <cstdint>

#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class SQLDB_TABLE;

// A team's money for one season, in the team's declared order. A season
// record takes a whole copy at season end; only part of it is stored there.
struct TEAM_FINANCES {
    int32_t gate_revenue = 0;
    int32_t media_revenue = 0;
    int32_t merchandising_revenue = 0;
    int32_t other_revenue = 0;
    int32_t revenue_sharing = 0;
    int32_t playoff_revenue = 0;
    int32_t cash = 0;
    int32_t player_expenses = 0;
    int32_t staff_expenses = 0;
    int32_t stadium_expenses = 0;
    int32_t attendance = 0;
    int16_t fan_interest = 0;
    int16_t fan_loyalty = 0;
    int16_t fan_modifier = 0;
    double ticket_price = 0.0;
    int32_t national_media_contract = 0;
    int32_t national_media_contract_expires = 0;
    int32_t budget = 0;
    int32_t previous_balance = 0;
    int32_t local_media_contract = 0;
    int32_t local_media_contract_expires = 0;
    int16_t market = 0;
    int16_t owner_expectation = 0;
    int32_t scouting_budget = 0;
    int32_t scouting_amateur = 0;
    int32_t scouting_major = 0;
    int32_t scouting_minor = 0;
    int32_t scouting_international = 0;
    int32_t development_budget = 0;
    int32_t draft_budget = 0;
    int32_t draft_signing_spent = 0;
    int32_t cash_from_owner = 0;
    int32_t cash_from_trades = 0;
};

// The season's books in 64 bits: cash plus gate, media, merchandising and
// playoff revenues, less the player, staff and stadium expenses and the
// scouting, development and draft budgets (revenue sharing and other
// revenue stay out).
int64_t books_balance(const TEAM_FINANCES& f);

// One playoff series of the season; an unused entry is all zero.
struct TEAM_HISTORY_SERIES {
    int32_t opponent_id = 0;
    int16_t round = 0;
    uint8_t wins = 0;
    uint8_t opponent_wins = 0;
};

constexpr int TEAM_HISTORY_SERIES_SLOTS = 10;

// First teams record versions that store the later finance items and the
// staff member's job.
constexpr int32_t TEAM_HISTORY_CASH_VERSION = 11;
constexpr int32_t TEAM_HISTORY_LOCAL_MEDIA_VERSION = 12;
constexpr int32_t TEAM_HISTORY_DRAFT_BUDGET_VERSION = 13;
constexpr int32_t TEAM_HISTORY_DRAFT_SPENT_VERSION = 14;
constexpr int32_t TEAM_HISTORY_PERSON_ROLE_VERSION = 16;

class ID_CHANGE_MAP;

class TEAM_HISTORY : public DATA_DEVICE_CLIENT {
public:
    // The columns of the table type's dump table (team_id, year, league_id, sub_league_id and
    // division_id first); a type outside
    // 0..5 shows an error box. False then, or without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table, int32_t table_type);
    // With a team id that names a team of the current database, the league,
    // sub-league and division come from that team; with 0 (the readers) or
    // an unknown id they stay 0.
    explicit TEAM_HISTORY(int32_t team_id = 0);
    ~TEAM_HISTORY() override;
    TEAM_HISTORY(const TEAM_HISTORY&) = delete;
    TEAM_HISTORY& operator=(const TEAM_HISTORY&) = delete;

    // Both stop at the first failed item, leaving the device's error flag
    // set. Reading appends the roster ids to those already held.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Sets league_id, sub_league_id and division_id from the team of
    // team_id in the current database; nothing when it names no team.
    void fill_league_placement();

    // Renumbers the team, league, player and coach ids held after a purge
    // or a template import. A human manager's id in manager_id (a season
    // run by a human) is not a coach id and stays.
    void remap_ids(const ID_CHANGE_MAP* map);

    // The season's roster: heap copies of player ids, owned.
    bool add_history_id(int32_t player_id);
    int32_t get_history_id(int32_t index) const;  // 0 outside the list
    void clear_history_ids();

    int32_t year = 0;
    BATTING_STATS batting_stats;
    PITCHING_STATS pitching_stats;
    FIELDING_STATS fielding_stats;
    int16_t g = 0;
    int16_t w = 0;
    int16_t l = 0;
    int16_t pos = 0;
    double pct = 0.0;
    double gb = 0.0;
    int16_t streak = 0;
    int16_t magic_number = 0;
    TEAM_FINANCES finances;  // not stored: the other, ticket, expectation and scouting items
    KELM_STRING name;
    KELM_STRING nickname;
    KELM_STRING abbr;
    int32_t team_id = 0;
    int32_t best_hitter_id = 0;
    int32_t best_pitcher_id = 0;
    int32_t best_rookie_id = 0;
    int32_t manager_id = 0;  // a human general manager's person id when one ran the team
    int32_t league_id = 0;
    int32_t sub_league_id = 0;
    int32_t division_id = 0;
    uint8_t made_playoffs = 0;
    uint8_t won_playoffs = 0;
    uint8_t fired = 0;              // in a staff member's history: fired from this job
    uint8_t position_in_division = 0;
    PTRARRAY history_ids;           // int32_t player ids, owned
    int16_t performance_score = 0;  // 0..100
    uint8_t human_managed = 0;
    uint8_t award_mark = 0;         // the manager won manager of the year
    uint8_t person_role = 0;        // in a coach's entry, his staff job code
    TEAM_HISTORY_SERIES playoff_series[TEAM_HISTORY_SERIES_SLOTS];
};

// A person's entry of the team and year in his list of season entries,
// searched from the newest; with create, a new entry for the team (of the
// team's current league) is appended, and a first entry of that year adds a
// season to his experience. Null when there is none and create is off, or
// the team is not in the current database.
TEAM_HISTORY* find_or_add_team_history(PTRARRAY& entries, int32_t team_id, int32_t year, bool create,
                                       uint8_t* experience);
