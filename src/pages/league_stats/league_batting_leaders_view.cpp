// The league's batting leaders of the season, or of every player's season
// projected to a full one: eighteen boards in three rows under the
// sub-league, players and position menus.

#include <iterator>

#include "model/league/league.h"
#include "model/player/stat_codes.h"
#include "pages/league_stats/league_leader_boards.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/local_user.h"
#include "platform/ptrarray.h"
#include "ui/framework/panel_frame.h"

namespace {

constexpr LEADER_BOARD BATTING_BOARDS[] = {
    {"Batting Average", STAT_BATTING_AVG, CLUB_LEADER_THREE_PLACES, " AVG"},
    {"On-Base Percentage", STAT_BATTING_OBP, CLUB_LEADER_THREE_PLACES, " OBP"},
    {"Slugging Percentage", STAT_BATTING_SLG, CLUB_LEADER_THREE_PLACES, " SLG"},
    {"On-Base + Slugging", STAT_BATTING_OPS, CLUB_LEADER_THREE_PLACES, " OPS"},
    {"Weighted OBA", STAT_BATTING_WOBA, CLUB_LEADER_THREE_PLACES, " wOBA"},
    {"Wins Above Replacement", STAT_BATTING_WAR, CLUB_LEADER_ONE_PLACE, " WAR"},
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

constexpr const char* BATTING_KINDS[] = {"Qualified Players", "Qualified Rookies", "All Players"};

}  // namespace

void LEAGUE_STATS_PAGE::create_batting_leaders_view(bool projected)
{
    LEAGUE* league = shown_league();
    if (!league || !panel_frame)
        return;
    // The pitching view's fourth kind has no batting counterpart.
    if (local_user.leaders_players < 0 || local_user.leaders_players > 2)
        local_user.leaders_players = 0;
    if (local_user.leaders_position < 0 || local_user.leaders_position > 10)
        local_user.leaders_position = 0;
    const int32_t scope = normalise_leaders_scope(*league, projected);
    int32_t x = 0;
    if (!projected && league->sub_leagues.count >= 2)
        x = add_scope_menu(*this, *league, x);
    x = add_players_menu(*this, BATTING_KINDS, int32_t(std::size(BATTING_KINDS)), x);
    add_position_menu(*this, x);

    const LEADER_GRID grid{.width = six_board_width(panel_frame->get_content_width()),
                           .height = (panel_frame->get_content_height() - 36) / 3,
                           .summary = &batting_leader_summary};
    PTRARRAY list;  // views of the database's players
    for (int32_t i = 0; i < int32_t(std::size(BATTING_BOARDS)); ++i) {
        // A league without sub-leagues has nobody to rank: its boards show
        // their titles alone.
        if (league->sub_leagues.count > 0)
            league->get_stat_leaders(&list, BATTING_BOARDS[i].code, scope, local_user.leaders_position,
                                     local_user.leaders_players, 0, projected, 1);
        build_leader_board(panel_frame, grid, i, BATTING_BOARDS[i], &list);
        list.remove_all();
    }
}
