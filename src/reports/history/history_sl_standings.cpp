/*
 * Writes the main page of a sub-league's season: standings, post-season, team tables, award
 * winners, all-stars and leaderboards. find_season first fills a SEASON record with the structure
 * and series to read, from the history entry if the year has one and from the present league if
 * not, and the sections work from that record. Team numbers are loaded onto the shared TEAM
 * objects before a table sorts or prints them, and award winners' numbers are summed onto the
 * PLAYER just before use, so the order of loading and printing matters. A counter of a team's
 * award winners serves the miscellany table.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/league/standings.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/season/playoff_series.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "platform/data_file.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_sl_common.h"
#include "reports/history/history_sl_pages.h"
#include "reports/history/history_sections.h"
#include "reports/league_standings_page.h"
#include "reports/league_stats_page.h"
#include "reports/team/team_leaders_page.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int32_t LEADERS_PER_BOX = 5;
constexpr int32_t BOXES_PER_LINE = 4;
constexpr int32_t ALLSTARS_PER_LINE = 3;

std::string ld(int64_t value)
{
    return std::to_string(value);
}

// What the page reads of the season: the structure and series of its
// history entry, else the league as it stands now.
struct SEASON {
    // The pointers are borrowed from the league or its history entry, so the record is good for
    // the span of one page call and frees nothing.
    LEAGUE* league = nullptr;
    // Null means the year has no history entry; division_teams, sub_league_teams and the awards
    // sections turn on this.
    const LEAGUE_HISTORY* entry = nullptr;
    const SUB_LEAGUE* sub = nullptr;
    const PTRARRAY* series = nullptr;
    const KELM_STRING* round_names = nullptr;
    // Length of round_names for the chosen source; add_post_season checks a round against it
    // before indexing.
    int32_t rounds = 0;
    int32_t L = 0, SL = 0, Y = 0;

    void division_teams(int32_t d, PTRARRAY* list) const
    {
        if (entry)
            entry->get_division_teams(SL, d, list);
        else
            league->get_teams_of_division(SL, list, d);
    }
    std::vector<TEAM*> sub_league_teams() const
    {
        PTRARRAY list;  // references
        if (entry)
            entry->get_sub_league_teams(SL, &list);
        else
            league->get_teams_of_sub_league(&list, SL);
        return teams_of(list);
    }
    // Drops empty entries, so the sorts and loops that follow can use the teams without null
    // tests.
    static std::vector<TEAM*> teams_of(const PTRARRAY& list)
    {
        std::vector<TEAM*> teams;
        for (int32_t i = 0; i < list.count; ++i)
            if (auto* team = static_cast<TEAM*>(list.get(i)))
                teams.push_back(team);
        return teams;
    }
};

// Returns false when no league owns the sub-league or the chosen source has no such sub-league;
// the record may be partly filled by then and must not be used.
bool find_season(int32_t L, int32_t SL, int32_t Y, SEASON* season)
{
    season->league = history_sub_league_owner(L, SL);
    if (!season->league)
        return false;
    season->L = L, season->SL = SL, season->Y = Y;
    season->entry = season->league->find_history(Y);
    if (season->entry) {
        season->sub = static_cast<const SUB_LEAGUE*>(season->entry->structure.get(SL));
        season->series = &season->entry->playoff_series;
        season->round_names = season->entry->round_names;
        season->rounds = LEAGUE_HISTORY_ROUNDS;
    } else {
        season->sub = season->league->get_sub_league(SL);
        season->series = &season->league->playoff_series;
        season->round_names = season->league->round_names;
        season->rounds = LEAGUE_PLAYOFF_ROUNDS;
    }
    return season->sub != nullptr;
}

// The year's lines of each team, rates worked out from the counters.
void load_year(const std::vector<TEAM*>& teams, int32_t Y)
{
    for (TEAM* team : teams) {
        // Loading comes first, as calc_rates works on the loaded counters. The results stay on the
        // TEAM objects, so a call for another year would change what later tables print.
        team->load_year_stats(Y);
        team->display_stats.batting.calc_rates();
        team->display_stats.pitching.calc_rates();
    }
}

// The first history entry of the year wins; a year without one gets the team's present finances.
// The reference points into the team's own data and lives no longer than that.
const TEAM_FINANCES& finances_in_year(const TEAM& team, int32_t Y)
{
    for (int32_t i = 0; i < team.history.count; ++i) {
        const auto* entry = static_cast<const TEAM_HISTORY*>(team.history.get(i));
        if (entry && entry->year == Y)
            return entry->finances;
    }
    return team.finances;
}

// ---- Standings -------------------------------------------------------------

std::string division_block(const SEASON& season, int32_t d, const DIVISION& division)
{
    TEMPLATES_ENGINE* head = report_template("history_sl_standings_block_table_start.tpl");
    TEMPLATES_ENGINE* line = report_template("history_sl_standings_block_line.tpl");
    TEMPLATES_ENGINE* end = report_template("history_sl_standings_block_table_end.tpl");
    head->clear_token_values();
    head->set_token("League_ID", ld(season.L).c_str());
    head->set_token("Sub_League_ID", ld(season.SL).c_str());
    head->set_token("Division_ID", ld(d).c_str());
    head->set_text_token("DIVISION_NAME", division.name.c_str());
    head->set_text_token("DIVISION_NAME_UPPER", history_upper(division.name.c_str()).c_str());
    std::string block = head->get_text();
    PTRARRAY list;  // references
    season.division_teams(d, &list);
    std::vector<TEAM*> teams = SEASON::teams_of(list);
    load_year(teams, season.Y);
    // Fewest games behind first, then the lower team id: teams 7, 12 and 4 at 0, 3.5 and 3.5 come
    // out as 7, 4, 12.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        if (a->display_standing.gb != b->display_standing.gb)
            return a->display_standing.gb < b->display_standing.gb;
        return a->team_id < b->team_id;
    });
    bool shaded = true;
    for (const TEAM* team : teams) {
        const TEAM_STANDING& standing = team->display_standing;
        line->clear_token_values();
        line->set_token("Year", ld(season.Y).c_str());
        line->set_token("Team_ID", ld(team->team_id).c_str());
        line->set_text_token("Team_Name", team->get_name_in_year(season.Y, true));
        line->set_token("W", short_to_text(standing.w));
        line->set_token("L", short_to_text(standing.l));
        line->set_token("WPct", average_to_text_3(standing.pct));
        line->set_token("GB", games_behind_text(standing.gb).c_str());
        line->set_token("R", ld(team->display_stats.batting.r).c_str());
        line->set_token("RA", ld(team->display_stats.pitching.r).c_str());
        if (shaded)
            line->set_token("CLASS", "g");
        shaded = !shaded;
        block += line->get_text();
    }
    end->clear_token_values();
    return block + end->get_text();
}

void add_standings(DATA_FILE* file, const SEASON& season)
{
    report_template("history_sl_standings_table_start.tpl")->append_buffer_to_file(file);
    TEMPLATES_ENGINE* outer = report_template("history_sl_standings_line.tpl");
    int32_t column = 0;  // 0: no line open
    // d stays the division's own index for the lookup and the Division_ID token, while column
    // counts just the divisions that exist, so a gap leaves no empty half line.
    for (int32_t d = 0; d < season.sub->divisions.count; ++d) {
        const DIVISION* division = season.sub->get_division(d);
        if (!division)
            continue;
        if (column == 0) {
            outer->clear_token_values();
            column = 1;
        }
        // The division's block is built before the line takes it: it uses
        // templates of its own.
        const std::string block = division_block(season, d, *division);
        outer->set_token(("DIV" + ld(column)).c_str(), block.c_str());
        // Three divisions: DIV1 and DIV2 fill and write the first line, the third opens a second
        // line that is written after the loop with DIV2 left cleared.
        if (++column > 2) {
            outer->append_buffer_to_file(file);
            column = 0;
        }
    }
    if (column != 0)
        outer->append_buffer_to_file(file);
    report_template("history_sl_standings_table_end.tpl")->append_buffer_to_file(file);
}

// ---- Post-season -----------------------------------------------------------

const char* team_name_in_year(int32_t team_id, int32_t Y)
{
    // Gives an empty text, not a null pointer, for an id of 0 or below or a team that is not
    // found, so the caller can join the result into a string.
    const TEAM* team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    return team ? team->get_name_in_year(Y, false) : "";
}

void add_post_season(DATA_FILE* file, const SEASON& season)
{
    report_template("history_sl_post_season_results_table_start.tpl")->append_buffer_to_file(file);
    TEMPLATES_ENGINE* line = report_template("history_sl_post_season_results_line.tpl");
    bool shaded = false;
    int32_t last_round = -1;
    for (int32_t i = 0; i < season.series->count; ++i) {
        const auto* series = static_cast<const PLAYOFF_SERIES*>(season.series->get(i));
        if (!series)
            continue;
        // Shading follows the round, not the line: rounds 0, 0, 1, 2 print plain, plain, shaded,
        // plain. The start value of -1 keeps the first series from flipping it.
        if (last_round >= 0 && series->round != last_round)
            shaded = !shaded;
        last_round = series->round;
        // The winner's name and score go first whichever side won: results of 2 and 4 with
        // team_id1 winning print as "B over A, 4-2".
        const bool first_won = series->team_id0 == series->winner;
        const int32_t winner = first_won ? series->team_id0 : series->team_id1;
        const int32_t loser = first_won ? series->team_id1 : series->team_id0;
        const std::string text = std::string(team_name_in_year(winner, season.Y)) + " over " +
                                 team_name_in_year(loser, season.Y) + ", " +
                                 ld(first_won ? series->result0 : series->result1) + "-" +
                                 ld(first_won ? series->result1 : series->result0);
        line->clear_token_values();
        // A round past the end of the names prints an empty label and does not read outside the
        // array.
        line->set_text_token("Text1", series->round < season.rounds ? season.round_names[series->round].c_str() : "");
        line->set_text_token("Text2", text.c_str());
        if (shaded)
            line->set_token("CLASS", "g");
        line->append_buffer_to_file(file);
    }
    report_template("history_sl_post_season_results_table_end.tpl")->append_buffer_to_file(file);
}

// ---- Team batting, pitching and miscellany ---------------------------------

void set_team_identity(TEMPLATES_ENGINE* line, const TEAM& team, int32_t Y)
{
    line->set_token("Year", ld(Y).c_str());
    line->set_token("Team_ID", ld(team.team_id).c_str());
    line->set_text_token("Team_Name", team.get_name_in_year(Y, true));
}

// Returns the shading of the line after the table's last.
bool add_team_table(DATA_FILE* file, const SEASON& season, std::vector<TEAM*>& teams, bool batting)
{
    const std::string stem = batting ? "history_sl_batting_stats_" : "history_sl_pitching_stats_";
    report_template((stem + "table_start.tpl").c_str())->append_buffer_to_file(file);
    TEMPLATES_ENGINE* line = report_template((stem + "line.tpl").c_str());
    // Sorts the caller's vector in place, most runs scored first or fewest allowed first. There is
    // no second key: the stable sort leaves equal teams as they were, so ties in pitching keep the
    // order of the batting table.
    std::stable_sort(teams.begin(), teams.end(), [batting](const TEAM* a, const TEAM* b) {
        return batting ? a->display_stats.batting.r > b->display_stats.batting.r
                       : a->display_stats.pitching.r < b->display_stats.pitching.r;
    });
    // The totals are built up from the same records that are printed, so the footer covers exactly
    // the teams listed.
    BATTING_STATS batting_total;
    PITCHING_STATS pitching_total;
    bool shaded = true;
    for (const TEAM* team : teams) {
        line->clear_token_values();
        set_team_identity(line, *team, season.Y);
        if (batting) {
            set_team_batting_tokens(line, "", team->display_stats.batting);
            batting_total.add_stats(team->display_stats.batting);
        } else {
            set_team_pitching_tokens(line, "", team->display_stats.pitching);
            pitching_total.add_stats(team->display_stats.pitching);
        }
        if (shaded)
            line->set_token("CLASS", "g");
        shaded = !shaded;
        line->append_buffer_to_file(file);
    }
    TEMPLATES_ENGINE* end = report_template((stem + "table_end.tpl").c_str());
    end->clear_token_values();
    const int32_t n = int32_t(teams.size());
    if (batting) {
        set_team_batting_tokens(end, "Total", batting_total);
        set_team_batting_averages(end, batting_total, n);
    } else {
        set_team_pitching_tokens(end, "Total", pitching_total);
        set_team_pitching_averages(end, pitching_total, n);
    }
    end->append_buffer_to_file(file);
    return shaded;
}

void add_misc_table(DATA_FILE* file, const SEASON& season, std::vector<TEAM*>& teams, bool shaded)
{
    report_template("history_sl_misc_stats_table_start.tpl")->append_buffer_to_file(file);
    TEMPLATES_ENGINE* line = report_template("history_sl_misc_stats_line.tpl");
    // Best record first, equal records by team id: a fixed order.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM* a, const TEAM* b) {
        if (a->display_standing.pct != b->display_standing.pct)
            return a->display_standing.pct > b->display_standing.pct;
        return a->team_id < b->team_id;
    });
    for (const TEAM* team : teams) {
        const TEAM_STANDING& standing = team->display_standing;
        const double expected =
            pythagorean_win_pct(team->display_stats.batting.r, team->display_stats.pitching.r);
        // An expected 0.540 over 162 games is 87.48, rounded to 87 wins and 75 losses; a team that
        // won 90 shows a Diff of 3. Losses are games less wins, so the two always add up to the
        // games played.
        const int32_t wins = int32_t(std::lround(expected * standing.g));
        TEAM_AWARD_COUNTS counts;
        count_team_award_winners(season.Y, team->team_id, &counts);
        const TEAM_FINANCES& money = finances_in_year(*team, season.Y);
        // The cast on the first term carries the whole left-to-right sum in 64 bits; the result
        // may be negative.
        const int64_t balance = int64_t(money.gate_revenue) + money.media_revenue + money.merchandising_revenue +
                                money.revenue_sharing + money.playoff_revenue - money.player_expenses -
                                money.staff_expenses - money.stadium_expenses;
        line->clear_token_values();
        set_team_identity(line, *team, season.Y);
        line->set_token("ExpW", ld(wins).c_str());
        line->set_token("ExpL", ld(standing.g - wins).c_str());
        line->set_token("Diff", ld(standing.w - wins).c_str());
        line->set_token("AS", ld(counts.allstars_of_year).c_str());
        line->set_token("aAS", ld(counts.allstar_selections).c_str());
        line->set_token("BAW", ld(counts.hitter).c_str());
        line->set_token("PAW", ld(counts.pitcher).c_str());
        line->set_token("RAW", ld(counts.rookie).c_str());
        line->set_token("FAW", ld(counts.fielding).c_str());
        line->set_token("Attendance", int_to_text_with_commas(money.attendance));
        line->set_text_token("Payroll", DATABASE::format_money(current_database, money.player_expenses));
        line->set_text_token("Balance", DATABASE::format_money(current_database, balance));
        if (shaded)
            line->set_token("CLASS", "g");
        shaded = !shaded;
        line->append_buffer_to_file(file);
    }
    report_template("history_sl_misc_stats_table_end.tpl")->append_buffer_to_file(file);
}

// ---- Award winners and all-stars -------------------------------------------

std::string fielding_summary(const FIELDING_STATS& line, int32_t position)
{
    std::string text = std::string(average_to_text_3(line.pct)) + " PCT., " + ld(line.po) + " PO, " + ld(line.a) +
                       " A, ";
    if (position == 2)
        return text + double_to_text_1(line.rtop * 100.0) + " CS %";
    return text + double_to_text_2(line.range) + " RANGE";
}

// Binds what stays the same for all winners, so that batting, pitching and fielding lines share
// one template and one alternation of shading.
struct AWARD_LINE {
    TEMPLATES_ENGINE* line;
    DATA_FILE* file;
    int32_t Y;
    bool shaded = true;

    void append(const PLAYER& player, int32_t team_id, const char* title, const std::string& name,
                const std::string& text)
    {
        line->clear_token_values();
        line->set_token("Year", ld(Y).c_str());
        line->set_token("Team_ID", history_team_id_text(team_id).c_str());
        line->set_text_token("Team_Name", history_team_abbreviation(team_id, Y));
        line->set_token("Player_ID", ld(player.id).c_str());
        line->set_text_token("Player_Name", name.c_str());
        line->set_text_token("Title", title);
        line->set_token("Text", text.c_str());  // numbers and fixed words only
        if (shaded)
            line->set_token("CLASS", "g");
        shaded = !shaded;
        line->append_buffer_to_file(file);
    }
};

// Needs season.entry and a sub-league below LEAGUE_HISTORY_SUB_LEAGUES, since it indexes the
// entry's winner arrays by SL directly; add_history_sl_standings tests both before the call.
void add_award_winners(DATA_FILE* file, const SEASON& season)
{
    // Award names come from the league as it stands now, the winners from the year's entry.
    const LEAGUE& league = *season.league;
    const LEAGUE_HISTORY& entry = *season.entry;
    const int32_t L = season.L, SL = season.SL, Y = season.Y;
    report_template("history_sl_award_winners_table_start.tpl")->append_buffer_to_file(file);
    AWARD_LINE award{report_template("history_sl_award_winners_line.tpl"), file, Y};
    // Sums the season right before the line is made, so a player who wins two awards gets fresh
    // totals for each of them.
    auto batting = [&](PLAYER* player, const char* title) {
        player->calc_batting_stats_for_year(Y, L, 0, SL, 0);
        award.append(*player, player->batting_totals.team_id, title, player->get_full_name(false).c_str(),
                     history_batting_summary(player->batting_totals));
    };
    auto pitching = [&](PLAYER* player, const char* title) {
        player->calc_pitching_stats_for_year(Y, L, 0, SL, 0);
        award.append(*player, player->pitching_totals.team_id, title, player->get_full_name(false).c_str(),
                     history_pitching_summary(player->pitching_totals, true));
    };
    if (PLAYER* hitter = history_player(entry.hitter_award_winner[SL]))
        batting(hitter, league.hitter_award_name.c_str());
    if (PLAYER* pitcher = history_player(entry.pitcher_award_winner[SL]))
        pitching(pitcher, league.pitcher_award_name.c_str());
    if (PLAYER* rookie = history_player(entry.rookie_award_winner[SL])) {
        if (rookie->position == 1)
            pitching(rookie, league.rookie_award_name.c_str());
        else
            batting(rookie, league.rookie_award_name.c_str());
    }
    for (int32_t p = 1; p <= 9; ++p) {
        PLAYER* fielder = history_player(entry.defense_award_winners[SL][p]);
        if (!fielder)
            continue;
        fielder->calc_fielding_stats_for_year(Y, L, 0, p, SL);
        const std::string name = std::string(position_text(p, true)) + " " + fielder->get_full_name(false).c_str();
        // The award's name is given with position 1 alone; the lines of positions 2 to 9 carry a
        // single space, so the name is not repeated down the table.
        award.append(*fielder, fielder->fielding_totals.team_id, p == 1 ? league.defense_award_name.c_str() : " ",
                     name, fielding_summary(fielder->fielding_totals, p));
    }
    report_template("history_sl_award_winners_table_end.tpl")->append_buffer_to_file(file);
}

void add_allstars(DATA_FILE* file, const SEASON& season)
{
    report_template("history_sl_allstars_table_start.tpl")->append_buffer_to_file(file);
    TEMPLATES_ENGINE* line = report_template("history_sl_allstars_line.tpl");
    bool shaded = true;
    int32_t column = 0;  // 0: no line open
    // Used for full lines and for a short last one. The shade is set on closing, since the tokens
    // are cleared when a line opens.
    auto close_line = [&] {
        if (shaded)
            line->set_token("CLASS", "g");
        shaded = !shaded;
        history_append_text(file, history_without_empty_links(line->get_text()));
        column = 0;
    };
    // Empty slots are passed over and the rest close up, so a player's column does not tell his
    // slot.
    for (int32_t slot = 0; slot < LEAGUE_HISTORY_ALLSTARS; ++slot) {
        const PLAYER* player = history_player(season.entry->allstars[season.SL][slot]);
        if (!player)
            continue;
        if (column == 0) {
            line->clear_token_values();
            column = 1;
        }
        line->set_token(("Player_ID" + ld(column)).c_str(), ld(player->id).c_str());
        line->set_text_token(("Player_Name" + ld(column)).c_str(), player->get_full_name(false).c_str());
        // Seven all-stars give lines of 3, 3 and 1; the last one leaves slots 2 and 3 unset and is
        // written by the close after the loop.
        if (++column > ALLSTARS_PER_LINE)
            close_line();
    }
    if (column != 0)
        close_line();
    report_template("history_sl_allstars_table_end.tpl")->append_buffer_to_file(file);
}

// ---- Leaderboards ----------------------------------------------------------

std::string leader_box(const SEASON& season, const TEAM_LEADER_STAT& category, bool batting,
                       PTRARRAY* list)
{
    TEMPLATES_ENGINE* box = report_template("history_sl_leaders_box.tpl");
    // Passes 0 where position_box passes a position. The list is shared by all boxes and read from
    // the start, so the call has to replace its contents.
    season.league->get_stat_leaders(list, category.code, season.SL, 0, 0, season.Y, false, 1);
    box->clear_token_values();
    box->set_text_token("Title", category.title);
    std::string last;
    int32_t changes = 0;
    for (int32_t i = 0, n = 1; i < list->count && n <= LEADERS_PER_BOX; ++i) {
        const auto* player = static_cast<const PLAYER*>(list->get(i));
        if (!player)
            continue;
        const std::string value = team_leader_value_text(*player, category);
        // Ties go by the printed value: 2.31, 2.31, 2.40 give changes 1, 1, 2, so two leaders are
        // bold. The first value counts as a change because last starts empty.
        if (value != last) {
            ++changes;
            last = value;
        }
        const int32_t team_id = batting ? player->batting_totals.team_id : player->pitching_totals.team_id;
        const std::string k = ld(n++);
        box->set_token(("Player_ID" + k).c_str(), ld(player->id).c_str());
        box->set_text_token(("Player_Name" + k).c_str(), player->get_short_name(true).c_str());
        box->set_text_token(("Team_Name" + k).c_str(), history_team_abbreviation(team_id, season.Y));
        box->set_token(("Value" + k).c_str(), value.c_str());
        if (changes == 1)
            box->set_token(("CLASS" + k).c_str(), "bold");
        box->set_token(("LINKCLASS" + k).c_str(), changes == 1 ? "bold" : "a1");
    }
    return history_without_empty_links(box->get_text());
}

void add_leaderboards(DATA_FILE* file, const SEASON& season, bool batting)
{
    TEMPLATES_ENGINE* start = report_template("history_sl_leaders_table_start.tpl");
    start->clear_token_values();
    start->set_token("Title", batting ? "League Batting Leaderboards" : "League Pitching Leaderboards");
    start->append_buffer_to_file(file);
    TEMPLATES_ENGINE* line = report_template("history_sl_leaders_line.tpl");
    const TEAM_LEADER_STAT* categories = league_leader_categories(batting);
    // Has to agree with the length of the array league_leader_categories returns for the same
    // flag, as the loop has nothing else to stop it.
    const int32_t count = batting ? LEAGUE_STATS_BATTING_BOXES : LEAGUE_STATS_PITCHING_BOXES;
    PTRARRAY list;  // the players are not owned
    int32_t box = 0;  // 0: no line open
    for (int32_t c = 0; c < count; ++c) {
        if (box == 0) {
            line->clear_token_values();
            box = 1;
        }
        const std::string text = leader_box(season, categories[c], batting, &list);
        line->set_token(("Box" + ld(box)).c_str(), text.c_str());
        // Four boxes to a line: a fifth category opens a second line, and a part-filled last line
        // is written after the loop.
        if (++box > BOXES_PER_LINE) {
            line->append_buffer_to_file(file);
            box = 0;
        }
    }
    if (box != 0)
        line->append_buffer_to_file(file);
    report_template("history_sl_leaders_table_end.tpl")->append_buffer_to_file(file);
}

}  // namespace

// Takes the players who were with the team in the year, but counts their awards up to and
// including that year, whatever team they were won with. The counts are reset before the team is
// looked up, so an unknown team yields zeros and not old values.
void count_team_award_winners(int32_t year, int32_t team_id, TEAM_AWARD_COUNTS* counts)
{
    if (!counts)
        return;
    *counts = TEAM_AWARD_COUNTS();
    const TEAM* team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    if (!team)
        return;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(players.get(i));
        if (!player || player->awards.count == 0 || !player->played_for_team_in_year(year, team_id))
            continue;
        for (int32_t a = 0; a < player->awards.count; ++a) {
            const auto* award = static_cast<const PLAYER_AWARD*>(player->awards.get(a));
            // Awards of later years are left out, so a past season's page does not look ahead; the
            // award must also belong to the league the team is in now.
            if (!award || award->year > year || award->league_id != team->league_id)
                continue;
            switch (award->award_id) {
            case AWARD_ALLSTAR:
                // All-star years 2001, 2003 and 2005 seen from 2003 add 2 to the selections and 1
                // to the all-stars of the year.
                ++counts->allstar_selections;
                if (award->year == year)
                    ++counts->allstars_of_year;
                break;
            case AWARD_HITTER: ++counts->hitter; break;
            case AWARD_PITCHER: ++counts->pitcher; break;
            case AWARD_ROOKIE: ++counts->rookie; break;
            case AWARD_DEFENSE: ++counts->fielding; break;
            default: break;
            }
        }
    }
}

bool add_history_sl_standings(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year)
{
    SEASON season;
    // Both tests come before the first write, so a false from here leaves the file untouched.
    if (!file || !find_season(league_id, sub_league, year, &season))
        return false;
    add_sl_page_sub_menu(file, season.league, sub_league, year, 1);
    add_standings(file, season);
    add_post_season(file, season);
    std::vector<TEAM*> teams = season.sub_league_teams();
    // add_standings loaded the teams division by division; this load covers the sub-league's own
    // list, which the three team tables then share and re-sort in turn.
    load_year(teams, year);
    add_team_table(file, season, teams, true);
    // The pitching table begins shaded again whatever the batting table ended on; its result lets
    // the miscellany lines go on with the alternation.
    const bool shaded = add_team_table(file, season, teams, false);
    add_misc_table(file, season, teams, shaded);
    // Winners and all-stars are kept for the two sub-league places a
    // season's history has.
    if (season.entry && sub_league < LEAGUE_HISTORY_SUB_LEAGUES) {
        add_award_winners(file, season);
        add_allstars(file, season);
    }
    add_leaderboards(file, season, true);
    add_leaderboards(file, season, false);
    return !file->has_error();
}
