// The league's longest streaks: of the season (still running or ended
// this season) and of all time, twelve boards in three rows of four.

#include <iterator>
#include <string>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_codes.h"
#include "pages/league_stats/league_leader_boards.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/framework/panel_frame.h"

namespace {

// One row of the table below. The two flags are independent: all_time widens the leader query from
// the current season to all years, batting picks which totals and which summary line the leader
// gets, so each entry has to set both.
struct STREAK_BOARD {
    LEADER_BOARD board;
    bool all_time;
    bool batting;
};

// An entry's position is its board's place in the grid: 0 to 7 are the season boards, 8 to 11 the
// all-time ones. The offset added to STAT_STREAK_FIRST is taken out again in streak_text as the
// kind of streak to look up, so STAT_STREAK_FIRST + 2 asks find_best_streak for kind 2. The two
// numberings have to stay in step.
constexpr STREAK_BOARD STREAK_BOARDS[] = {
    {{"Hitting Streak", STAT_STREAK_FIRST + 0, CLUB_LEADER_WHOLE, " Gms"}, false, true},
    {{"Home Run Streak", STAT_STREAK_FIRST + 2, CLUB_LEADER_WHOLE, " Gms"}, false, true},
    {{"RBI Streak", STAT_STREAK_FIRST + 3, CLUB_LEADER_WHOLE, " Gms"}, false, true},
    {{"Scoring Streak", STAT_STREAK_FIRST + 1, CLUB_LEADER_WHOLE, " Gms"}, false, true},
    {{"Winning Streak", STAT_STREAK_FIRST + 5, CLUB_LEADER_WHOLE, " Wins"}, false, false},
    {{"Losing Streak", STAT_STREAK_FIRST + 6, CLUB_LEADER_WHOLE, " Losses"}, false, false},
    {{"Undefeated Streak", STAT_STREAK_FIRST + 7, CLUB_LEADER_WHOLE, " Starts"}, false, false},
    {{"Saves Streak", STAT_STREAK_FIRST + 4, CLUB_LEADER_WHOLE, " Saves"}, false, false},
    {{"All-Time Hitting Streak", STAT_STREAK_FIRST + 0, CLUB_LEADER_WHOLE, " Gms"}, true, true},
    {{"All-Time Home Run Streak", STAT_STREAK_FIRST + 2, CLUB_LEADER_WHOLE, " Gms"}, true, true},
    {{"All-Time Undefeated Streak", STAT_STREAK_FIRST + 7, CLUB_LEADER_WHOLE, " Starts"}, true, false},
    {{"All-Time Saves Streak", STAT_STREAK_FIRST + 4, CLUB_LEADER_WHOLE, " Saves"}, true, false},
};

constexpr int32_t STREAK_COLUMNS = 4;
constexpr int32_t STREAK_VALUE_LEFT = 68;

// What the texts of a board need beyond the player: whether it is an
// all-time board and its league.
struct STREAK_CONTEXT {
    bool all_time = false;
    int32_t league_id = 0;
};

// Ranks by the same working field that streak_text prints, so the order and the shown length
// agree. It relies on scratch_a still holding the streak's length when the board is built.
double streak_length(const PLAYER& player, const LEADER_BOARD&)
{
    return player.scratch_a;
}

}  // namespace

// A running season streak of 23 with the suffix " Gms" gives "23 Gms *", and with an empty suffix
// "23 *". An all-time one of 31 begun in 2019 gives "31 Gms (2019)"; there the running flag is
// ignored.
std::string streak_value_text(int32_t length, bool running, bool all_time, int32_t start_year,
                              const char* suffix)
{
    std::string text = std::to_string(length) + suffix;
    if (all_time) {
        // A start year of 0 stands for "no streak record found" and leaves the brackets out.
        if (start_year > 0)
            text += " (" + std::to_string(start_year) + ")";
    } else if (running) {
        text += " *";
    }
    return text;
}

namespace {

// The headline has the board's suffix before the mark, a row none.
std::string streak_text(const PLAYER& player, const LEADER_BOARD& board, bool headline, const void* context)
{
    // The cast is unchecked, so the grid's context must point to a STREAK_CONTEXT whenever this
    // function is its text callback.
    const auto& streak_board = *static_cast<const STREAK_CONTEXT*>(context);
    int32_t start_year = 0;
    // Only the all-time boards show a year, so the season boards skip the lookup. A player without
    // a matching record keeps start_year at 0.
    if (streak_board.all_time)
        if (const PLAYER_STREAK* streak =
                player.find_best_streak(streak_board.league_id, board.code - STAT_STREAK_FIRST, 0))
            start_year = streak->started.year;
    return streak_value_text(player.scratch_a, player.best_streak_is_open != 0, streak_board.all_time, start_year,
                             headline ? board.suffix : "");
}

}  // namespace

void LEAGUE_STATS_PAGE::create_streaks_view()
{
    LEAGUE* league = shown_league();
    if (!league || !panel_frame)
        return;
    // The cell size comes from the content area less a margin: a content width of 1016 gives (1016
    // - 16) / 4 = 250, a height of 500 gives (500 - 8) / 3 = 164.
    LEADER_GRID grid{.columns = STREAK_COLUMNS,
                     .top = 0,
                     .width = round_to_int((panel_frame->get_content_width() - 16) / 4.0),
                     .height = (panel_frame->get_content_height() - 8) / 3,
                     .value_left = STREAK_VALUE_LEFT,
                     .text = &streak_text,
                     .rank_value = &streak_length};
    PTRARRAY list;  // views of the database's players
    for (int32_t i = 0; i < int32_t(std::size(STREAK_BOARDS)); ++i) {
        const STREAK_BOARD& entry = STREAK_BOARDS[i];
        // The grid holds only a pointer to this local, which is good until the end of the pass;
        // build_leader_board therefore has to run within the same pass.
        const STREAK_CONTEXT context{entry.all_time, league->league_id};
        grid.context = &context;
        // Year 0 asks for all years, which is what makes the board an all-time one.
        league->get_stat_leaders(&list, entry.board.code, -1, 0, 0, entry.all_time ? 0 : league->season_year, false,
                                 1);
        // The leader's lines are his totals of the season, or of his career
        // in the league on the all-time boards; the list's texts are
        // fixed before the totals replace the working line.
        grid.summary = entry.batting ? &batting_leader_summary : &pitching_leader_summary;
        // Only the first of the list gets totals, and an empty list gets none. They are worked out
        // anew for each board because one player may lead a season board and an all-time board,
        // which need different totals.
        for (int32_t k = 0; k < list.count && k < 1; ++k) {
            auto* leader = static_cast<PLAYER*>(list.get(k));
            if (!leader)
                continue;
            if (entry.batting) {
                if (entry.all_time)
                    leader->calc_career_batting_stats(league->league_id, 1, 0, 0, 0);
                else
                    leader->calc_batting_stats_for_year(league->season_year, league->league_id, 0, -1, 0);
            } else if (entry.all_time) {
                leader->calc_career_pitching_stats(league->league_id, 1, 0, 0);
            } else {
                leader->calc_pitching_stats_for_year(league->season_year, league->league_id, 0, -1, 0);
            }
        }
        build_leader_board(panel_frame, grid, i, entry.board, &list);
        // One list serves all the boards, so it is emptied before the next query.
        list.remove_all();
    }
}
