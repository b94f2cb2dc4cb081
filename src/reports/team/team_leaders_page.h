#pragma once
// A team's statistics leaders page, "team_<id>_stats.html": the five best of
// the team's players of the season in 25 batting and 25 pitching statistics,
// four boxes a line.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class PLAYER;
class PTRARRAY;
class TEMPLATES_ENGINE;

// Sets out (may be null) to the file name before anything else; a wrong
// team id shows "Wrong Team ID in team report!" and writes nothing. written
// (may be null) tells whether the whole page reached the disk.
void make_team_stats_report(KELM_STRING* out, int32_t team_id, bool* written = nullptr);

// How a leaders box prints its values.
enum TEAM_LEADER_FORMAT { LEADER_WHOLE, LEADER_AVERAGE_3, LEADER_AVERAGE_2, LEADER_DECIMAL_1, LEADER_DECIMAL_2,
                          LEADER_INNINGS };

struct TEAM_LEADER_STAT {
    const char* title;
    int32_t code;
    TEAM_LEADER_FORMAT format;
};

// The value of the statistic the player's aggregate cache holds, as the box
// prints it: innings as whole innings, "." and the outs ("45.1").
std::string team_leader_value_text(const PLAYER& player, const TEAM_LEADER_STAT& stat);

// A leader row's link to the player's page, of the class given, showing the
// name given (escaped here). A row is linked only with its player, so a row
// past a short list stays empty.
std::string leader_row_link(const PLAYER& player, const char* link_class, const char* name);

// Fills the box template (values emptied first) from the first five of the
// sorted list: players whose values print alike share a rank; the first
// rank's rows are "bold" (CLASS and LINKCLASS), the others' LINKCLASS "a1".
// The team column is the abbreviation in the year of the team of the line.
void fill_team_leaders_box(TEMPLATES_ENGINE* box, const PTRARRAY& list, const TEAM_LEADER_STAT& stat, int32_t year);
