#pragma once
// Replaces a league's regular-season schedule (or one sub-league's share of
// it) with the games of a schedule file (.lsdl, schedule_file.h). Every
// check runs before the league is touched: a failed import leaves the
// league's games, dates and all-star settings as they were (a historical
// league may only have adopted the file's balanced setting) and returns
// false with the reasons in the error text.

#include <cstdint>
#include <vector>

#include "model/season/schedule_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"

class LEAGUE;

class SCHEDULE_IMPORTER {
public:
    // sub_league_index -1: the whole league.
    SCHEDULE_IMPORTER(int32_t league_id, int32_t sub_league_index, const FOLDER* folder, const char* file_name);
    ~SCHEDULE_IMPORTER() = default;
    SCHEDULE_IMPORTER(const SCHEDULE_IMPORTER&) = delete;
    SCHEDULE_IMPORTER& operator=(const SCHEDULE_IMPORTER&) = delete;

    bool import();
    KELM_STRING get_error_text() const { return error_text; }
    // Appends the message to the error text (after a blank) and logs it.
    void report_error(const char* message);
    void clear();

    struct TEAM_ENTRY {
        int32_t sub_league = 0;
        int32_t division = 0;
        int32_t team_id = 0;
        KELM_STRING sort_name;  // lower-cased name without nickname
    };

    int32_t league_id = 0;
    int32_t sub_league_index = -1;
    FOLDER folder;
    KELM_STRING file_name;
    KELM_STRING error_text;
    std::vector<TEAM_ENTRY> teams;
    std::vector<SCHEDULE_GAME_ITEM> items;
    int16_t games_per_team = 0;
    bool interleague = false;
    bool balanced = false;
    KELM_STRING schedule_type;
    int16_t greatest_team = -1;
    int16_t start_weekday = 0;
    int16_t allstar_game_day = -1;
    int16_t greatest_day = 0;
    int16_t start_day = 0;
    int16_t start_month = 0;
    bool file_damaged = false;

private:
    bool fail(const char* message);
    bool structure_matches(const LEAGUE& league) const;
    bool check_items(int32_t team_count);
    void build_team_list(const LEAGUE& league);
    void place_allstar_game(LEAGUE* league);
};
