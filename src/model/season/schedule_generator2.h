#pragma once
// Makes a league's regular-season or spring-training schedule when no
// ready-made schedule file is used, and adds the games to the world's list.
// Every sub-league gets its own round-robin (circle method), repeated as
// often as the games per team require; each pairing of a round is a series
// at one team's park. Series, then single games, are balanced so that each
// team plays half of its games at home; the series are laid on the calendar
// with off days and, for a regular season with an all-star game, a
// three-day break near mid-season.
//
// Random draws, in order: per sub-league the team order (for i from n - 1
// down to 1, one rand_in_range(0, i) picks the team swapped into place i),
// then the orientation of the rounds (one percent draw), then the start
// time of every game as it is made, then one rand_in_range over the world's
// game list for the start of each turning walk.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/calendar_date.h"

class ARRAY_2D_CBOOL;
class ARRAY_2D_LONG;
class ARRAY_2D_SHORT;
class ARRAY_3D_SHORT;
class LEAGUE;
class SCHEDULED_GAME;
class WORLD;

class SCHEDULE_GENERATOR2 {
public:
    // An odd number of games per team is raised by one. A league id that
    // names no league is reported; such a generator makes nothing.
    SCHEDULE_GENERATOR2(int32_t league_id, int32_t games_per_team, const CALENDAR_DATE& start_date,
                        int32_t series_length, int32_t game_type);
    ~SCHEDULE_GENERATOR2();
    SCHEDULE_GENERATOR2(const SCHEDULE_GENERATOR2&) = delete;
    SCHEDULE_GENERATOR2& operator=(const SCHEDULE_GENERATOR2&) = delete;

    // True when the games were made and added, and when there was nothing
    // to make (a league or a sub-league without teams: then nothing is
    // made for any sub-league).
    bool generate();

    // The steps of one sub-league's generation.
    bool generate_sub_leagues(int32_t sub_league_index);
    int32_t count_home_games(int32_t team_index);
    int32_t count_away_games(int32_t team_index);
    void balance_series();
    bool create_games();
    void balance_by_turning_games();
    // Finds the partner game of each exchange through a by-date index of the
    // generator's games; the result is that of walking the whole list.
    void balance_by_exchanging_games();
    void release_work_arrays();

    int32_t league_id = 0;
    int32_t games_per_team = 0;
    CALENDAR_DATE start_date;
    int32_t series_length = 0;
    int32_t game_type = 0;
    // Off: the exchange pass walks the whole list for each partner game (the
    // reference the index must agree with).
    bool use_date_index = true;
    int32_t exchanges_made = 0;  // by the exchange pass, over all sub-leagues

private:
    struct TEAM_ENTRY {
        int32_t team_id = 0;
        int32_t division_index = 0;
        int32_t sub_league_id = 0;
    };
    enum { TEAM_TABLE_ID = 0, TEAM_TABLE_AWAY = 3, TEAM_TABLE_HOME = 4, TEAM_TABLE_COLUMNS = 6 };

    void build_team_list(int32_t sub_league_index);
    void make_rounds();
    void lay_series();
    int32_t home_games(int32_t team_index) const;
    int32_t away_games(int32_t team_index) const;
    void add_to_counts(int32_t team_index, int32_t home_change, int32_t away_change);
    bool qualifies(const SCHEDULED_GAME* game) const;

    LEAGUE* league = nullptr;
    WORLD* world = nullptr;
    int32_t team_count = 0;  // n of the sub-league being generated
    std::vector<TEAM_ENTRY> teams;
    std::unique_ptr<ARRAY_2D_LONG> team_table;
    std::unique_ptr<ARRAY_2D_SHORT> rotation;
    std::unique_ptr<ARRAY_3D_SHORT> rounds;
    std::unique_ptr<ARRAY_2D_SHORT> series_opponent;
    std::unique_ptr<ARRAY_2D_SHORT> series_games;
    std::unique_ptr<ARRAY_2D_CBOOL> series_at_home;
};
