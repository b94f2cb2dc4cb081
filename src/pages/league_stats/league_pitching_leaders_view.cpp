// The league's pitching leaders of the season, or projected to a full one:
// eighteen boards in three rows under the sub-league and players menus.

#include <iterator>

#include "model/league/league.h"
#include "model/player/stat_codes.h"
#include "pages/league_stats/league_leader_boards.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/local_user.h"
#include "platform/ptrarray.h"
#include "ui/framework/panel_frame.h"

namespace {

// Index of the "Games Started" row in PITCHING_BOARDS: 0 is the earned run average, 4 the starts.
// It has to move with that row if the table is reordered.
constexpr int32_t GAMES_BOARD = 4;
// Index of "Qualified Relievers" in PITCHING_KINDS, which is also what local_user.leaders_players
// holds after that item is chosen: it sends 11 and the page stores 11 - 10 = 1.
constexpr int32_t RELIEVERS = 1;

// The order here is the order on the grid, since the loop index is handed on as the board's place.
// Eighteen boards fill six columns and three rows; a nineteenth would start a fourth row, for
// which the height below leaves no room.
constexpr LEADER_BOARD PITCHING_BOARDS[] = {
    {"Earned Run Average", STAT_PITCHING_ERA, CLUB_LEADER_TWO_PLACES, " ERA"},
    {"Wins", STAT_PITCHING_W, CLUB_LEADER_WHOLE, " Wins"},
    {"Losses", STAT_PITCHING_L, CLUB_LEADER_WHOLE, " Losses"},
    {"Saves", STAT_PITCHING_S, CLUB_LEADER_WHOLE, " Saves"},
    {"Games Started", STAT_PITCHING_GS, CLUB_LEADER_WHOLE, " GS"},
    {"Innings Pitched", STAT_PITCHING_IP, CLUB_LEADER_INNINGS, " IP"},
    {"Shutouts", STAT_PITCHING_SHO, CLUB_LEADER_WHOLE, " SHO"},
    {"Hits per 9 IP", STAT_PITCHING_H9, CLUB_LEADER_TWO_PLACES, " H/9"},
    {"Home Runs per 9 IP", STAT_PITCHING_HR9, CLUB_LEADER_TWO_PLACES, " HR/9"},
    {"Bases on Balls", STAT_PITCHING_BB, CLUB_LEADER_WHOLE, " BB"},
    {"BB per 9 IP", STAT_PITCHING_BB9, CLUB_LEADER_TWO_PLACES, " BB/9"},
    {"Strikeouts", STAT_PITCHING_K, CLUB_LEADER_WHOLE, " K's"},
    {"K's per 9 IP", STAT_PITCHING_K9, CLUB_LEADER_TWO_PLACES, " K/9"},
    {"K's per BB", STAT_PITCHING_KBB, CLUB_LEADER_TWO_PLACES, " K/BB"},
    {"Opponents AVG", STAT_PITCHING_AVG, CLUB_LEADER_THREE_PLACES, " OAVG"},
    {"Walks + Hits per IP", STAT_PITCHING_WHIP, CLUB_LEADER_TWO_PLACES, " WHIP"},
    {"Fielding Indep. Pitching", STAT_PITCHING_FIP, CLUB_LEADER_TWO_PLACES, " FIP"},
    {"Wins Above Replacement", STAT_PITCHING_WAR, CLUB_LEADER_ONE_PLACE, " WAR"},
};
constexpr LEADER_BOARD GAMES_PITCHED_BOARD = {"Games Pitched", STAT_PITCHING_G, CLUB_LEADER_WHOLE, " Games"};

// An entry's index is the kind given to get_stat_leaders. The menu sends 10 + index and
// handle_page takes 10 to 13 as a players kind, so a fifth entry would need that range widened
// too.
constexpr const char* PITCHING_KINDS[] = {"Qualified Starting Pitchers", "Qualified Relievers", "Qualified Rookies",
                                          "All Pitchers"};

}  // namespace

void LEAGUE_STATS_PAGE::create_pitching_leaders_view(bool projected)
{
    LEAGUE* league = shown_league();
    if (!league || !panel_frame)
        return;
    // The setting is shared with other views and outlives the page, so a number outside the four
    // kinds falls back to the qualified starters before the menu or the query uses it.
    if (local_user.leaders_players < 0 || local_user.leaders_players > 3)
        local_user.leaders_players = 0;
    const int32_t scope = normalise_leaders_scope(*league, projected);
    int32_t x = 0;
    // Without a scope menu x stays 0 and the players menu takes the leftmost place; with one it
    // moves right.
    if (!projected && league->sub_leagues.count >= 2)
        x = add_scope_menu(*this, *league, x);
    add_players_menu(*this, PITCHING_KINDS, int32_t(std::size(PITCHING_KINDS)), x);

    // The whole-number division drops the remainder: a content height of 580 gives (580 - 36) / 3
    // = 181.
    const LEADER_GRID grid{.width = six_board_width(panel_frame->get_content_width()),
                           .height = (panel_frame->get_content_height() - 36) / 3,
                           .summary = &pitching_leader_summary};
    PTRARRAY list;  // views of the database's players
    for (int32_t i = 0; i < int32_t(std::size(PITCHING_BOARDS)); ++i) {
        // Relievers are measured by their appearances, the others by starts.
        const LEADER_BOARD& board =
            i == GAMES_BOARD && local_user.leaders_players == RELIEVERS ? GAMES_PITCHED_BOARD : PITCHING_BOARDS[i];
        // A league without sub-leagues is not asked, so its boards are built from an empty list.
        if (league->sub_leagues.count > 0)
            league->get_stat_leaders(&list, board.code, scope, 0, local_user.leaders_players, 0, projected, 1);
        build_leader_board(panel_frame, grid, i, board, &list);
        // One list serves all the boards, so it is emptied before the next one is filled.
        list.remove_all();
    }
}
