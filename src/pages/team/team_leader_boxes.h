#pragma once
// The boxes of the team screen's leader views (batting, pitching,
// fielding): each ranks the team's players of this season in one
// statistic, the leader with his picture, big value and two summary lines,
// the others one per row with rank, name and value. The views differ only
// in the statistics, the grid's top and height and the leader block's
// lines, which they pass in.

#include <cstdint>
#include <string>

class PANEL_FRAME;
class PLAYER;
class TEAM;

// How a box writes its values.
enum CLUB_LEADER_FORMAT : uint8_t {
    CLUB_LEADER_WHOLE,         // 41
    CLUB_LEADER_ONE_PLACE,     // 12.3
    CLUB_LEADER_TWO_PLACES,    // 3.45
    CLUB_LEADER_THREE_PLACES,  // .312
    CLUB_LEADER_INNINGS,       // 85.2: whole innings and outs, ranked by whole innings
    CLUB_LEADER_ZONE,          // +4.3: one place, signed above 0
    CLUB_LEADER_PERCENT,       // a share shown as 41.7, ranked by the share
};

// One box's statistic: its title, the code the players are listed and
// ordered by, the value's form and the suffix of the leader's big value.
struct CLUB_LEADER_STAT {
    const char* title;
    int32_t code;
    CLUB_LEADER_FORMAT format;
    const char* suffix;
};

// The leader block's two lines under his name; they may be left null.
using CLUB_LEADER_SUMMARY = std::string (*)(const PLAYER& leader, int32_t line);

// What a view sets for all of its boxes.
struct CLUB_LEADER_GRID {
    int32_t top = 0;         // the first row of boxes
    int32_t box_height = 0;  // each box's height (width from the frame)
    int32_t position = 0;    // the players' position filter of the list
    int32_t group = 0;       // the list's player group
    int32_t value_y = 30;    // the leader's big value
    int32_t name_y = 50;     // the leader's name
    CLUB_LEADER_SUMMARY summary = nullptr;
};

// The players a box of this height lists at this line height: the leader
// block, then one per line from 90 pixels down; 0 when not even the leader
// fits (or for no line height).
int32_t club_leader_rows(int32_t box_height, int32_t line_height);

// The rank of each of the sorted values: equal values share the rank of
// the first of them, the next value takes its place in the list (1, 2, 2,
// 4). Lowest first lists the best value smallest.
void club_leader_ranks(const double* values, int32_t count, bool lowest_first, int32_t* ranks);

// A value as the boxes write it; CLUB_LEADER_INNINGS takes whole innings and
// outs from the player's cache instead (club_leader_value_text).
std::string club_leader_number_text(CLUB_LEADER_FORMAT format, double value);
// The player's value of the statistic from the caches the list just
// filled, as its rows write it and as it is ranked.
std::string club_leader_value_text(const PLAYER& player, const CLUB_LEADER_STAT& stat);
double club_leader_rank_value(const PLAYER& player, const CLUB_LEADER_STAT& stat);

// The name as the boxes show it: "J. Smith, ABC", the abbreviation of his
// present team (none without a team).
std::string club_leader_name(const PLAYER& player);

// The statistics' boxes, six to a row across the frame's holder, for the
// team's players of this season.
void build_team_leader_boxes(PANEL_FRAME* frame, TEAM* team, const CLUB_LEADER_STAT* stats, int32_t count,
                             const CLUB_LEADER_GRID& grid);
