#pragma once
// One club of the game world, addressed by its 1-based team_id in the
// database's team list. Only the identity, the place in a league, the
// organisation, the human-control fields and the standings are here so far.

#include <cstdint>

#include "platform/kelm_string.h"

constexpr int TEAM_AFFILIATE_SLOTS = 20;

// The season's standings line of a team.
struct TEAM_STANDING {
    int16_t g = 0;    // games played
    int16_t w = 0;
    int16_t l = 0;
    int16_t pos = 0;  // place in the division (or in the wild-card race)
    double pct = 0.0;
    double gb = 0.0;  // games behind
    int16_t streak = 0;
    int16_t magic_number = 0;  // 1000: none
};

class TEAM {
public:
    TEAM(const char* name, const char* abbr, const char* nickname);
    virtual ~TEAM();
    TEAM(const TEAM&) = delete;
    TEAM& operator=(const TEAM&) = delete;

    // The number of affiliate slots that hold a team id.
    int count_affiliates() const;

    int32_t team_id = 0;
    KELM_STRING name;
    KELM_STRING abbr;
    KELM_STRING nickname;
    int32_t league_id = 0;
    int32_t sub_league_id = 0;
    int32_t parent_team_id = 0;                     // 0: a top-level team
    int32_t affiliates[TEAM_AFFILIATE_SLOTS] = {};  // team ids, 0 = empty slot
    uint8_t deleted = 0;
    uint8_t human_team = 0;  // run by a human manager
    int32_t human_id = 0;    // that manager's id

    // Standings and the playoff marks that the league's standings set.
    TEAM_STANDING standing;
    int32_t standings_mark = 0;   // 0 none, 1 leads its division, 2 holds a wild card
    KELM_STRING clinch_prefix;    // "", "x-" or "z-"
    uint8_t clinch_state = 0;     // 0 open, 1 qualified, 2 wild card, 3 eliminated
    uint8_t race_games_behind = 0;  // games behind, rounded
    double alternate_pct = 0.0;     // standings shown for another day
    double alternate_gb = 0.0;
    int64_t playoff_sort_key = 0;   // working keys of team rankings
    int64_t division_sort_key = 0;
};
