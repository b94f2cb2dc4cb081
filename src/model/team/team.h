#pragma once
// One club of the game world, addressed by its 1-based team_id in the
// database's team list. Only the identity, the place in a league, the
// organisation and the human-control fields are here so far.

#include <cstdint>

#include "platform/kelm_string.h"

constexpr int TEAM_AFFILIATE_SLOTS = 20;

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
};
