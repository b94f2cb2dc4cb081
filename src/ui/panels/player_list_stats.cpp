// The display statistics of a player list: the batting, pitching and
// fielding lines the list's scope, split and position ask for, summed into
// every source player's lines before the list is filtered and sorted.

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/player/player.h"
#include "platform/message_boxes.h"
#include "ui/panels/player_list_panel.h"
#include "ui/tables/table.h"

namespace {

struct SHOWN_STATS {
    bool batting = false, pitching = false, fielding = false;
    bool ops_plus = false, batting_war = false, era_plus = false, pitching_war = false;

    // One bit per kind of line, so that a view needing a kind not yet
    // summed is told apart from one the summed lines cover.
    uint8_t kinds() const
    {
        return uint8_t((batting ? 0x01 : 0) | (pitching ? 0x02 : 0) | (fielding ? 0x04 : 0) | (ops_plus ? 0x08 : 0) |
                       (batting_war ? 0x10 : 0) | (era_plus ? 0x20 : 0) | (pitching_war ? 0x40 : 0));
    }
};

SHOWN_STATS scan_view(const TABLE_VIEW& view)
{
    SHOWN_STATS shown;
    for (int32_t n = 0; n < view.shown_count(); ++n) {
        const TABLE_VIEW_COLUMN* column = view.get_shown_column(n);
        if (column == nullptr)
            continue;
        const int32_t id = column->id;
        shown.batting = shown.batting || (id >= 501 && id <= 538);
        shown.pitching = shown.pitching || (id >= 601 && id <= 670);
        shown.fielding = shown.fielding || (id >= 701 && id <= 720);
        shown.ops_plus = shown.ops_plus || id == 537;
        shown.batting_war = shown.batting_war || id == 538;
        shown.era_plus = shown.era_plus || id == 669;
        shown.pitching_war = shown.pitching_war || id == 670;
    }
    return shown;
}

// The college (9) and high-school (10) levels the draft pool sums.

}  // namespace

bool PLAYER_LIST_PANEL::stats_cover_view() const
{
    if (stats_dirty || table == nullptr)
        return false;
    const uint8_t needed = scan_view(table->current_view).kinds();
    return (needed & ~summed_stat_kinds) == 0;
}

void PLAYER_LIST_PANEL::populate_player_stats()
{
    if (table == nullptr) {
        error_msgbox("PLAYER_LIST_PANEL::populate_player_stats - invalid table");
        return;
    }
    stats_dirty = 0;
    const SHOWN_STATS shown = scan_view(table->current_view);
    summed_stat_kinds = shown.kinds();
    if (!shown.batting && !shown.pitching && !shown.fielding)
        return;
    const PLAYER_LIST_STATE& state = player_list_state();
    const PLAYER_LIST_SETTINGS& s = state.list_settings;
    const bool draft_pool = kind == PLAYER_LIST_DRAFT;
    const int32_t year = get_league_season_year(current_league_id);
    const int32_t fielding_position = s.position >= 1 && s.position <= 10 ? s.position
                                      : s.position >= 11 && s.position <= 13 ? 1
                                                                              : 0;
    for (int32_t i = 0; i < state.source_players.count; ++i) {
        auto* p = static_cast<PLAYER*>(state.source_players.get(i));
        if (p == nullptr)
            continue;
        if (shown.batting) {
            if (draft_pool) {
                p->calc_batting_stats(0, LEVEL_COLLEGE, 0, 1, -1);
                const BATTING_STATS college = p->batting_totals;
                p->calc_batting_stats(0, LEVEL_HIGH_SCHOOL, 0, 1, -1);
                p->totals.write_batting().add_stats(college);
            } else if (stats_period != 0) {
                p->calc_batting_stats_by_period(stats_period, s.league, s.level, 0, s.split);
            } else if (s.split > 3) {
                p->calc_batting_stats_by_period(s.split, s.league, s.level, 0, s.double_split);
            } else {
                p->calc_batting_stats(s.league, s.level, 0, s.split, -1);
            }
            if (shown.ops_plus)
                p->totals.write_batting().calc_ops_plus();
            // Wins above replacement weigh a season against its league;
            // a period of a few spring games has none.
            if (shown.batting_war && stats_period == 0)
                p->totals.write_batting().war = p->calc_batting_war(year, s.league, s.level, 0, -1);
        }
        if (shown.pitching) {
            if (draft_pool) {
                p->calc_pitching_stats(0, LEVEL_COLLEGE, 0, 1, -1);
                const PITCHING_STATS college = p->pitching_totals;
                p->calc_pitching_stats(0, LEVEL_HIGH_SCHOOL, 0, 1, -1);
                p->totals.write_pitching().add_stats(college);
            } else if (stats_period != 0) {
                p->calc_pitching_stats_by_period(stats_period, s.league, s.level, 0, s.split);
            } else if (s.split > 3) {
                p->calc_pitching_stats_by_period(s.split, s.league, s.level, 0, s.double_split);
            } else {
                p->calc_pitching_stats(s.league, s.level, 0, s.split, -1);
            }
            if (shown.era_plus)
                p->totals.write_pitching().calc_era_plus();
            if (shown.pitching_war && stats_period == 0)
                p->totals.write_pitching().war = p->calc_pitching_war(year, s.league, s.level, 0, -1);
        }
        if (shown.fielding) {
            // Fielding is kept by season, not by game: a period of games
            // has no fielding line, which is shown empty rather than the
            // season's.
            if (stats_period != 0)
                p->fielding_totals.clear();
            else if (kind == PLAYER_LIST_RETIRED)
                p->calc_fielding_stats_for_year(0, current_league_id, 0, fielding_position, -1);
            else
                p->calc_fielding_stats(s.league, s.level, 0, fielding_position, -1);
        }
    }
}
