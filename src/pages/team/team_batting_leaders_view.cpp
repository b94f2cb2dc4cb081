// The team's batting leaders of this season: eighteen boxes in three rows.

#include <cstdint>
#include <iterator>
#include <string>

#include "model/player/batting_stats.h"
#include "model/player/player.h"
#include "model/player/stat_codes.h"
#include "pages/team/team_leader_boxes.h"
#include "pages/team/team_page.h"
#include "platform/number_texts.h"
#include "ui/framework/panel_frame.h"

namespace {

// Hands a fixed table of stats, with the page's frame and team, to the shared builder
// build_team_leader_boxes. An entry holds the box title, the stat code, the number format and a
// suffix that brings its own leading space. The length is taken with std::size, so entries can be
// added or removed without a separate count to keep in step. batting_summary travels along as a
// callback that supplies the leader's summary text one line at a time.
constexpr CLUB_LEADER_STAT BATTING_BOXES[] = {
    {"Batting Average", STAT_BATTING_AVG, CLUB_LEADER_THREE_PLACES, " AVG"},
    {"On-Base Percentage", STAT_BATTING_OBP, CLUB_LEADER_THREE_PLACES, " OBP"},
    {"Slugging Percentage", STAT_BATTING_SLG, CLUB_LEADER_THREE_PLACES, " SLG"},
    {"On-Base + Slugging", STAT_BATTING_OPS, CLUB_LEADER_THREE_PLACES, " OPS"},
    {"Weighted OBA", STAT_BATTING_WOBA, CLUB_LEADER_THREE_PLACES, " wOBA"},
    {"VORP", STAT_BATTING_VORP, CLUB_LEADER_ONE_PLACE, " VORP"},
    {"Hits", STAT_BATTING_H, CLUB_LEADER_WHOLE, " Hits"},
    {"Doubles", STAT_BATTING_D, CLUB_LEADER_WHOLE, " 2B"},
    {"Triples", STAT_BATTING_T, CLUB_LEADER_WHOLE, " 3B"},
    {"Home Runs", STAT_BATTING_HR, CLUB_LEADER_WHOLE, " HR"},
    {"Runs Batted In", STAT_BATTING_RBI, CLUB_LEADER_WHOLE, " RBI"},
    {"Runs Scored", STAT_BATTING_R, CLUB_LEADER_WHOLE, " Runs"},
    {"Stolen Bases", STAT_BATTING_SB, CLUB_LEADER_WHOLE, " SB"},
    {"Bases on Balls", STAT_BATTING_BB, CLUB_LEADER_WHOLE, " BB"},
    {"Strikeouts", STAT_BATTING_K, CLUB_LEADER_WHOLE, " K's"},
    {"Isolated Power", STAT_BATTING_ISO, CLUB_LEADER_THREE_PLACES, " ISO"},
    {"Extra Base Hits", STAT_BATTING_EBH, CLUB_LEADER_WHOLE, " XBH"},
    {"Total Bases", STAT_BATTING_TB, CLUB_LEADER_WHOLE, " TB"},
};

// .312 AVG - 25 HR, then 90 RBI - 12 SB.
std::string batting_summary(const PLAYER& leader, int32_t line)
{
    // Reads the totals already stored in the player and computes none itself, so they have to be
    // up to date before the callback runs.
    const BATTING_STATS& stats = leader.batting_totals;
    if (line == 1)
        return decimal_to_text(3, stats.avg) + " AVG - " + std::to_string(stats.hr) + " HR";
    return std::to_string(stats.rbi) + " RBI - " + std::to_string(stats.sb) + " SB";
}

}  // namespace

void TEAM_PAGE::create_batting_leaders_view()
{
    if (!frame || !team)
        return;
    // Integer division shares out the content height less 8: a height of 608 gives boxes of 200,
    // and 610 gives 200 too.
    build_team_leader_boxes(frame, team, BATTING_BOXES, int32_t(std::size(BATTING_BOXES)),
                            CLUB_LEADER_GRID{.top = 0,
                                             .box_height = (frame->get_content_height() - 8) / 3,
                                             .summary = &batting_summary});
}
