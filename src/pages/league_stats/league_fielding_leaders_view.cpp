// The league's fielding leaders of the season: twelve boards in two rows
// under the sub-league and position menus; the leader block has no
// summary lines.

#include <iterator>

#include "model/league/league.h"
#include "model/player/stat_codes.h"
#include "pages/league_stats/league_leader_boards.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/local_user.h"
#include "platform/ptrarray.h"
#include "ui/framework/panel_frame.h"

namespace {

constexpr LEADER_BOARD FIELDING_BOARDS[] = {
    {"Fielding Percentage", STAT_FIELDING_PCT, CLUB_LEADER_THREE_PLACES, " PCT"},
    {"Total Chances", STAT_FIELDING_TC, CLUB_LEADER_WHOLE, " TC"},
    {"Putouts", STAT_FIELDING_PO, CLUB_LEADER_WHOLE, " PO"},
    {"Assists", STAT_FIELDING_A, CLUB_LEADER_WHOLE, " Assists"},
    {"Errors", STAT_FIELDING_E, CLUB_LEADER_WHOLE, " Errors"},
    {"Double Plays", STAT_FIELDING_DP, CLUB_LEADER_WHOLE, " DP"},
    {"Innings Played", STAT_FIELDING_IP, CLUB_LEADER_INNINGS, " IP"},
    {"Range Factor", STAT_FIELDING_RANGE, CLUB_LEADER_TWO_PLACES, " Range"},
    {"Zone Rating", STAT_FIELDING_ZR, CLUB_LEADER_ZONE, " Runs"},
    {"Defense Efficiency", STAT_FIELDING_EFF, CLUB_LEADER_THREE_PLACES, " EFF"},
    {"Runners Caught %", STAT_FIELDING_RTOP, CLUB_LEADER_PERCENT, " CS%"},
    {"Passed Balls", STAT_FIELDING_PB, CLUB_LEADER_WHOLE, " PB"},
};

constexpr int32_t FIELDING_HEADLINE_Y = 40;
constexpr int32_t FIELDING_NAME_Y = 58;

}  // namespace

void LEAGUE_STATS_PAGE::create_fielding_leaders_view()
{
    LEAGUE* league = shown_league();
    if (!league || !panel_frame)
        return;
    // The boards rank qualified fielders; the batting and pitching views
    // shown afterwards start from that choice too.
    local_user.leaders_players = 0;
    if (local_user.leaders_position < 0 || local_user.leaders_position > 10)
        local_user.leaders_position = 0;
    const int32_t scope = normalise_leaders_scope(*league, false);
    int32_t x = 0;
    if (league->sub_leagues.count >= 2)
        x = add_scope_menu(*this, *league, x);
    add_position_menu(*this, x);

    const LEADER_GRID grid{.width = six_board_width(panel_frame->get_content_width()),
                           .height = (panel_frame->get_content_height() - 32) / 2,
                           .headline_y = FIELDING_HEADLINE_Y,
                           .name_y = FIELDING_NAME_Y};
    PTRARRAY list;  // views of the database's players
    for (int32_t i = 0; i < int32_t(std::size(FIELDING_BOARDS)); ++i) {
        if (league->sub_leagues.count > 0)
            league->get_stat_leaders(&list, FIELDING_BOARDS[i].code, scope, local_user.leaders_position, 0, 0,
                                     false, 1);
        build_leader_board(panel_frame, grid, i, FIELDING_BOARDS[i], &list);
        list.remove_all();
    }
}
