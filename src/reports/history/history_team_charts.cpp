/*
 * Writes three history charts for one team: its draft picks, its regular fielder at each position
 * and its leading pitchers, season by season. Each chart resolves the team, writes the menus and
 * the table's start, then loops over the seasons, loading the team's figures for the year before
 * filling the row templates and appending them to the file. The template objects are reused from
 * row to row, so their tokens are cleared before each filling. Player totals are recalculated per
 * season and must be read or copied before the next calculation.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "platform/data_file.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"
#include "reports/history/history_texts.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_report.h"
#include "reports/history/history_sections.h"
#include "reports/history/history_sl_common.h"
#include "reports/history/history_team_pages.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// A non-breaking space, put into cells first so that those without a player still have content.
constexpr const char* EMPTY_CELL = "&#160;";
// Picks occupy Data1 to Data5 of a line; Data0 is reserved for the season cell.
constexpr int32_t PICKS_PER_LINE = 5;
constexpr int32_t CHART_CELLS = 8;  // catcher to right field

std::string ld(int64_t value)
{
    return std::to_string(value);
}

// Reads the standing currently loaded in the team, so the charts call load_year_stats for the
// row's year first.
std::string record_text(const TEAM& team)
{
    return std::string(short_to_text(team.display_standing.w)) + "-" + short_to_text(team.display_standing.l);
}

std::string numbered(const char* stem, int32_t n)
{
    return stem + ld(n);
}

int32_t league_first_season(const LEAGUE& league)
{
    // Takes the first history entry as the oldest, which relies on the list being in ascending
    // order. A league with no history starts at its current season, giving a range of one year.
    const auto* oldest = static_cast<const LEAGUE_HISTORY*>(league.histories.get(0));
    return oldest ? oldest->year : league.season_year;
}

const TEAM_HISTORY* find_entry(const TEAM& team, int32_t year)
{
    // Null slots are skipped. A year without an entry gives null, which the caller has to allow
    // for.
    for (int32_t i = 0; i < team.history.count; ++i)
        if (const auto* entry = static_cast<const TEAM_HISTORY*>(team.history.get(i)); entry && entry->year == year)
            return entry;
    return nullptr;
}

void append_table_start(DATA_FILE* file, const char* name)
{
    TEMPLATES_ENGINE* start = report_template(name);
    // Drops tokens left from an earlier use of the same template before the page's title and
    // subtitle go in, each as written and in upper case.
    start->clear_token_values();
    start->set_text_token("TITLE", history_page_title());
    start->set_text_token("TITLE_UPPER", history_upper(history_page_title()).c_str());
    start->set_text_token("SUBTITLE", history_page_subtitle());
    start->set_text_token("SUBTITLE_UPPER", history_upper(history_page_subtitle()).c_str());
    start->append_buffer_to_file(file);
}

// A pooled player with the figure he is ranked by.
struct RANKED {
    PLAYER* player;
    int32_t key;
    // Lets the caller get back to a player's figures after sorting has moved him; the positional
    // chart has no such list and passes 0.
    size_t line;  // his place in the caller's list of lines
};

// Most of the key first, equal keys in name order.
void rank(std::vector<RANKED>* players)
{
    // The name sort comes first and the key sort second. Because the second is stable, players
    // with equal keys stay in name order: A with 3, B with 7 and C with 7 end up as B, C, A.
    // Swapping the two would leave the list ordered by name.
    std::stable_sort(players->begin(), players->end(), [](const RANKED& a, const RANKED& b) {
        return compare_persons_by_name_in_list(a.player, b.player, 0) < 0;
    });
    std::stable_sort(players->begin(), players->end(), [](const RANKED& a, const RANKED& b) { return a.key > b.key; });
}

}  // namespace

int compare_players_by_draft_pick(const PLAYER* a, const PLAYER* b)
{
    // Slots supplemental picks between the first and second rounds. Round 1 or lower gives 1, a
    // supplemental pick gives 2 whatever its round number, round 2 gives 3 and round 3 gives 4.
    auto round_key = [](const PLAYER* p) {
        if (p->draft_supplemental)
            return 2;
        return p->draft_round <= 1 ? 1 : p->draft_round + 1;
    };
    if (round_key(a) != round_key(b))
        return round_key(a) < round_key(b) ? -1 : 1;
    if (a->draft_pick != b->draft_pick)
        return a->draft_pick < b->draft_pick ? -1 : 1;
    // Reached only when round and pick number are equal; the name then decides the order.
    return compare_persons_by_name_in_list(a, b, 1);
}

bool add_history_team_draft(DATA_FILE* file, int32_t team_id)
{
    LEAGUE* league = nullptr;
    // A null file skips the team lookup, so one test below covers both a missing file and an
    // unknown team. Nothing has been written at that point.
    TEAM* team = file ? history_team(team_id, &league) : nullptr;
    if (!team)
        return false;
    // The draft chart runs from the league's first season to its current one, whereas the other
    // two charts take their years from history_team_years.
    const int32_t first = league_first_season(*league), last = league->season_year;
    add_team_menu(file, league, team, 2, 0);
    add_history_teams_sub_menu2(file, team, 2, false, ("_" + ld(last)).c_str());
    append_table_start(file, "history_team_draft_table_start.tpl");
    append_history_template(file, "history_team_draft_headline.tpl");
    TEMPLATES_ENGINE* line = report_template("history_team_draft_line.tpl");
    TEMPLATES_ENGINE* season_cell = report_template("history_team_draft_year.tpl");
    TEMPLATES_ENGINE* player_cell = report_template("history_team_draft_player.tpl");
    bool shaded = true;
    for (int32_t year = first; year <= last; ++year) {
        // Needed before record_text below, which would otherwise show the record of the season
        // loaded before.
        team->load_year_stats(year);
        std::vector<PLAYER*> picks;
        const PTRARRAY& players = current_database->players;
        for (int32_t i = 0; i < players.count; ++i) {
            auto* player = static_cast<PLAYER*>(players.get(i));
            // Matches the team that drafted the player, not the one he is with now. The whole
            // player list is scanned again for each season.
            if (player && player->draft_team_id == team_id && player->draft_year == year)
                picks.push_back(player);
        }
        std::stable_sort(picks.begin(), picks.end(),
                         [](const PLAYER* a, const PLAYER* b) { return compare_players_by_draft_pick(a, b) < 0; });
        int32_t cell = 0;  // 0: no line open
        for (size_t i = 0; i < picks.size(); ++i) {
            if (cell == 0) {
                line->clear_token_values();
                if (shaded)
                    line->set_token("CLASS", "g");
                // Blanks Data0 to Data5, so a line that is not filled up and the later lines of a
                // season keep empty cells.
                for (int32_t c = 0; c <= PICKS_PER_LINE; ++c)
                    line->set_token(numbered("Data", c).c_str(), EMPTY_CELL);
                // Only the first line of a season carries the year and the team's record.
                if (i == 0) {
                    season_cell->clear_token_values();
                    season_cell->set_token("Year", ld(year).c_str());
                    season_cell->set_token("Team_ID", ld(team_id).c_str());
                    season_cell->set_token("Text", record_text(*team).c_str());
                    line->set_token("Data0", season_cell->get_text());
                }
                cell = 1;
            }
            player_cell->clear_token_values();
            player_cell->set_token("Player_ID", ld(picks[i]->id).c_str());
            player_cell->set_text_token("Player_Name", picks[i]->get_short_name(false).c_str());
            player_cell->set_token("Pick", ld(picks[i]->draft_round).c_str());
            line->set_token(numbered("Data", cell).c_str(), player_cell->get_text());
            // After the fifth pick the cell number becomes 6, the line is written and 0 marks it
            // closed. With seven picks the second line opens at the sixth, fills Data1 and Data2
            // and is left open at 3.
            if (++cell > PICKS_PER_LINE) {
                line->append_buffer_to_file(file);
                cell = 0;
            }
        }
        // Writes the partly filled last line. With exactly five or ten picks the cell is already 0
        // and no blank line follows.
        if (cell != 0)
            line->append_buffer_to_file(file);
        // Changes once per season, not per line, so lines of the same season share a shade.
        shaded = !shaded;
    }
    append_history_template(file, "history_team_draft_table_end.tpl");
    // Write errors are collected by the file and reported once, after the whole table.
    return !file->has_error();
}

bool add_history_team_starters_positional(DATA_FILE* file, int32_t team_id)
{
    LEAGUE* league = nullptr;
    TEAM* team = file ? history_team(team_id, &league) : nullptr;
    if (!team)
        return false;
    int32_t first = 0, last = 0;
    history_team_years(*team, *league, &first, &last);
    add_team_menu(file, league, team, 3, 0);
    add_history_teams_sub_menu2(file, team, 3, false, ("_" + ld(first)).c_str());
    append_table_start(file, "history_team_starters_positional_table_start.tpl");
    append_history_template(file, "history_team_starters_positional_headline.tpl");
    TEMPLATES_ENGINE* line = report_template("history_team_starters_positional_line.tpl");
    TEMPLATES_ENGINE* player_cell = report_template("history_team_starters_positional_player.tpl");

    // These four arrays outlive the season loop: the current regular at each position, the one
    // shown the season before, the cell's shade, and the different regulars so far for the totals
    // at the bottom.
    PLAYER* regular[CHART_CELLS] = {};
    PLAYER* previous[CHART_CELLS] = {};
    bool grey[CHART_CELLS] = {};
    std::vector<PLAYER*> seen[CHART_CELLS];
    bool shaded = true;
    for (int32_t year = first; year <= last; ++year) {
        team->load_year_stats(year);
        std::vector<PLAYER*> pool = history_team_season_pool(team_id, year);
        // Removes the pitchers, position 1. The eight columns stand for positions 2 to 9, which is
        // why the calculation below asks for k + 2.
        std::erase_if(pool, [](const PLAYER* p) { return p->position == 1; });
        // A season without position players keeps last season's regulars.
        for (int32_t k = 0; k < CHART_CELLS && !pool.empty(); ++k) {
            std::vector<RANKED> ordered;
            for (PLAYER* player : pool) {
                // Recalculates the player's fielding totals for this one position, so the games
                // must be read straight away, before the next column's pass replaces them.
                player->calc_fielding_stats_for_year(year, 0, team_id, k + 2, -1);
                ordered.push_back({player, player->fielding_totals.g, 0});
            }
            rank(&ordered);
            // The pool is not empty here, so there is a front entry: the player with most games at
            // the position, or the first by name on a tie. The same player may lead in several
            // columns.
            regular[k] = ordered.front().player;
            // A regular who loses his place and returns later is counted once.
            if (std::find(seen[k].begin(), seen[k].end(), regular[k]) == seen[k].end())
                seen[k].push_back(regular[k]);
        }
        // The shade flips whenever the regular changes, so each unbroken run stands out from its
        // neighbours. For regulars A, A, B, A over four seasons the cells are grey, grey, plain,
        // grey.
        for (int32_t k = 0; k < CHART_CELLS; ++k)
            if (regular[k] != previous[k]) {
                previous[k] = regular[k];
                grey[k] = !grey[k];
            }
        line->clear_token_values();
        if (shaded)
            line->set_token("CLASS", "g");
        for (int32_t k = 0; k < CHART_CELLS; ++k)
            line->set_token(numbered("P", k).c_str(), EMPTY_CELL);
        line->set_token("Year", ld(year).c_str());
        line->set_token("Team_ID", ld(team_id).c_str());
        line->set_token("Text", record_text(*team).c_str());
        for (int32_t k = 0; k < CHART_CELLS; ++k) {
            // Stays null until the first season with position players; the blank set above then
            // remains.
            if (!regular[k])
                continue;
            player_cell->clear_token_values();
            player_cell->set_token("Player_ID", ld(regular[k]->id).c_str());
            player_cell->set_text_token("Player_Name", regular[k]->get_last_name().c_str());
            line->set_token(numbered("P", k).c_str(), player_cell->get_text());
            if (grey[k])
                line->set_token(numbered("CLASS", k).c_str(), " grey");
        }
        line->append_buffer_to_file(file);
        shaded = !shaded;
    }
    TEMPLATES_ENGINE* end = report_template("history_team_starters_positional_table_end.tpl");
    end->clear_token_values();
    // Both ends count, so 1990 to 1995 gives 6 years; a range whose end lies before its start
    // gives 0.
    end->set_token("Years", (ld(last >= first ? last - first + 1 : 0) + " years").c_str());
    for (int32_t k = 0; k < CHART_CELLS; ++k)
        end->set_token(numbered("NP", k).c_str(), (ld(int64_t(seen[k].size())) + " players").c_str());
    end->append_buffer_to_file(file);
    return !file->has_error();
}

bool add_history_team_starters_pitchers(DATA_FILE* file, int32_t team_id)
{
    LEAGUE* league = nullptr;
    TEAM* team = file ? history_team(team_id, &league) : nullptr;
    if (!team)
        return false;
    int32_t first = 0, last = 0;
    history_team_years(*team, *league, &first, &last);
    add_team_menu(file, league, team, 4, 0);
    add_history_teams_sub_menu2(file, team, 4, false, ("_" + ld(first)).c_str());
    append_table_start(file, "history_team_starters_pitchers_table_start.tpl");
    append_history_template(file, "history_team_starters_pitchers_headline.tpl");
    TEMPLATES_ENGINE* line = report_template("history_team_starters_pitchers_line.tpl");
    TEMPLATES_ENGINE* player_cell = report_template("history_team_starters_pitchers_player.tpl");
    bool shaded = true;
    for (int32_t year = first; year <= last; ++year) {
        // Used at the end of the row for the playoff mark only; it is null when the team has no
        // history entry for the year.
        const TEAM_HISTORY* entry = find_entry(*team, year);
        team->load_year_stats(year);
        // Each pitcher's line of the season, kept: the caches hold one at a time.
        std::vector<PLAYER*> pool;
        // Runs parallel to pool: lines[i] belongs to pool[i]. The two must be extended together,
        // because the rankings refer to both by the same index.
        std::vector<PITCHING_STATS> lines;
        for (PLAYER* player : history_team_season_pool(team_id, year)) {
            player->calc_pitching_stats_for_year(year, 0, team_id, -1, 0);
            // Selection goes by games pitched, not by listed position, so a fielder who pitched
            // that season is kept too.
            if (player->pitching_totals.g < 1)
                continue;
            pool.push_back(player);
            lines.emplace_back();
            lines.back().assign(player->pitching_totals);
        }
        // Takes a pointer to the member to rank by, so one routine serves starts, saves and games.
        // Each result carries the index of its line, which is still right after sorting; pool and
        // lines themselves are never reordered.
        auto ranked_by = [&](int32_t PITCHING_STATS::*figure) {
            std::vector<RANKED> ordered;
            for (size_t i = 0; i < pool.size(); ++i)
                ordered.push_back({pool[i], lines[i].*figure, i});
            rank(&ordered);
            return ordered;
        };
        line->clear_token_values();
        if (shaded)
            line->set_token("CLASS", "g");
        for (int32_t c = 0; c <= 10; ++c)
            line->set_token(numbered("Data", c).c_str(), EMPTY_CELL);
        line->set_token("Year", ld(year).c_str());
        line->set_token("Team_ID", ld(team_id).c_str());
        line->set_token("Text", record_text(*team).c_str());
        // Renders one player cell and stores its text in the line under the given token name. The
        // row's shade is repeated inside, since the player template is cleared separately from the
        // line.
        auto set_cell = [&](const std::string& name, const PLAYER* player, const std::string& text) {
            player_cell->clear_token_values();
            if (shaded)
                player_cell->set_token("CLASS", "g");
            player_cell->set_token("Player_ID", ld(player->id).c_str());
            player_cell->set_text_token("Player_Name", player->get_last_name().c_str());
            player_cell->set_token("Data", text.c_str());
            line->set_token(name.c_str(), player_cell->get_text());
        };
        auto era = [](const PITCHING_STATS& p) { return std::string(double_to_text_2(p.era)); };

        // The three rankings are independent, so one pitcher can appear as starter, closer and
        // reliever in the same row.
        std::vector<RANKED> ordered = ranked_by(&PITCHING_STATS::gs);
        // Stops at the shorter of the list and five places. A starter with 15 wins and 8 losses
        // reads "15-8, " followed by his ERA.
        for (size_t i = 0; i < ordered.size() && i < 5; ++i) {
            const PITCHING_STATS& p = lines[ordered[i].line];
            set_cell(numbered("SP", int32_t(i) + 1), ordered[i].player, ld(p.w) + "-" + ld(p.l) + ", " + era(p));
        }
        ordered = ranked_by(&PITCHING_STATS::s);
        // The list is empty when nobody pitched for the team that year, and taking its first entry
        // would then be invalid.
        if (!ordered.empty()) {
            const PITCHING_STATS& p = lines[ordered[0].line];
            set_cell("C", ordered[0].player, ld(p.s) + " SV, " + era(p));
        }
        ordered = ranked_by(&PITCHING_STATS::g);
        for (size_t i = 0; i < ordered.size() && i < 3; ++i) {
            const PITCHING_STATS& p = lines[ordered[i].line];
            set_cell(numbered("BP", int32_t(i) + 1), ordered[i].player, ld(p.g) + " G, " + era(p));
        }
        // Playoff seasons get bold link and text classes; a year without a history entry is shown
        // like one that missed the playoffs.
        if (entry && entry->made_playoffs) {
            line->set_token("LINKCLASS", "bold");
            line->set_token("BOLD", " bold");
        } else {
            line->set_token("LINKCLASS", "a1");
        }
        line->append_buffer_to_file(file);
        shaded = !shaded;
    }
    append_history_template(file, "history_team_starters_pitchers_table_end.tpl");
    add_history_hint(file, "Top 5 pitchers in Games Started, Top pitcher in Saves  and Top 3 pitchers in Games");
    return !file->has_error();
}
