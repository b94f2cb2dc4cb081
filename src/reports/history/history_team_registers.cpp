/*
 * Writes four history pages for one team: the batting and pitching registers and the batting and
 * pitching all-time leaders. The public functions at the end pick a side and hand over to two
 * shared routines, which find the team, write its menus and fill report templates token by token
 * into the file. A register goes through the years and then the players; a leaders page builds two
 * text boxes per statistic and writes them as one line. Player totals and the team's display_stats
 * are caches that a new calculation overwrites, so they are refilled shortly before they are read.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/player_league_leader.h"
#include "model/player/batting_stats.h"
#include "model/player/person_order.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/player_involvement_caches.h"
#include "model/player/stat_compare.h"
#include "model/team/team.h"
#include "platform/data_file.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/history/history_texts.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_report.h"
#include "reports/history/history_sections.h"
#include "reports/history/history_sl_common.h"
#include "reports/history/history_team_pages.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// Checked while players are gathered, before the sort, so with more than 1000 of them the ones
// left out depend on the walk's order and not on their names.
constexpr size_t REGISTER_LIMIT = 1000;
constexpr int32_t LINES_PER_HEADER = 30;
// A box gets this many rows whatever its list holds, so both boxes of a statistic have the same
// number of rows.
constexpr int32_t BOX_LINES = 10;

// Callers write ld(x).c_str() inside a call. The temporary string lives until that full expression
// ends, so the pointer must not be kept in a variable for later.
std::string ld(int64_t value)
{
    return std::to_string(value);
}

// The format must take exactly one double. Text over 63 characters is cut by snprintf instead of
// running past the buffer; 12.34 with "%.1f" gives "12.3".
std::string fixed(double value, const char* format)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Halves go away from zero: 502.2 gives 502, and 2.5 gives 3.
int32_t rounded(double value)
{
    return int32_t(std::lround(value));
}

void append_table_start(DATA_FILE* file, const char* name)
{
    TEMPLATES_ENGINE* start = report_template(name);
    start->clear_token_values();
    start->set_text_token("TITLE", history_page_title());
    start->set_text_token("TITLE_UPPER", history_upper(history_page_title()).c_str());
    start->set_text_token("SUBTITLE", history_page_subtitle());
    start->set_text_token("SUBTITLE_UPPER", history_upper(history_page_subtitle()).c_str());
    start->append_buffer_to_file(file);
}

// The names are used as tokens exactly as given, which suits the player lines; the season setters
// below build theirs from a prefix instead.
void set_counts(TEMPLATES_ENGINE* line, std::initializer_list<std::pair<const char*, int64_t>> counts)
{
    for (const auto& [name, value] : counts)
        line->set_token(name, ld(value).c_str());
}

// The register's part of the page names: "batting" or "pitching".
std::string register_template(const char* side, const char* ending)
{
    // "batting" with "t_line" gives "history_team_batting_reg_t_line.tpl". Endings that start with
    // t_ belong to the season table, those with p_ to the player table.
    return std::string("history_team_") + side + "_reg_" + ending + ".tpl";
}

// The season table's line of one year: its identity and runs per game;
// the rest the caller fills.
void set_season_identity(TEMPLATES_ENGINE* line, TEAM* team, int32_t year, int32_t runs, int32_t games)
{
    line->set_token("Team_ID", ld(team->team_id).c_str());
    line->set_token("Year", ld(year).c_str());
    line->set_text_token("Team_Name", (ld(year) + " " + team->get_name_in_year(year, true)).c_str());
    // The test on games keeps a year without games from dividing by zero. 810 runs in 162 games
    // give 5.0.
    line->set_token("RG", double_to_text_1(games >= 1 ? double(runs) / games : 0.0));
}

// Serves both the year lines and the totals line: with an empty prefix home runs go to "HR", with
// "Total" they go to "TotalHR".
void set_batting_season(TEMPLATES_ENGINE* line, const BATTING_STATS& b, const char* prefix)
{
    const std::string p = prefix;
    auto name = [&](const char* stem) { return p + stem; };
    // The pairs own their names as std::string. A const char* taken from name() would point into a
    // temporary that is gone before the loop below reads it.
    const std::pair<std::string, int64_t> counts[] = {{name("R"), b.r},   {name("G"), b.g},   {name("AB"), b.ab},
                                                      {name("H"), b.h},   {name("2B"), b.d},  {name("3B"), b.t},
                                                      {name("HR"), b.hr}, {name("BB"), b.bb}, {name("SO"), b.k},
                                                      {name("SB"), b.sb}};
    for (const auto& [n, value] : counts)
        line->set_token(n.c_str(), ld(value).c_str());
    line->set_token(name("AVG").c_str(), average_to_text_3(b.avg));
    line->set_token(name("OBP").c_str(), average_to_text_3(b.obp));
    line->set_token(name("SLG").c_str(), average_to_text_3(b.slg));
    line->set_token(name("OPS").c_str(), average_to_text_3(b.ops));
}

void set_pitching_season(TEMPLATES_ENGINE* line, const PITCHING_STATS& p, const char* prefix)
{
    const std::string pre = prefix;
    auto name = [&](const char* stem) { return pre + stem; };
    const std::pair<std::string, int64_t> counts[] = {{name("R"), p.r},   {name("G"), p.g},    {name("CG"), p.cg},
                                                      {name("SHO"), p.sho}, {name("SV"), p.s}, {name("H"), p.ha},
                                                      {name("HR"), p.hra}, {name("BB"), p.bb}, {name("SO"), p.k}};
    for (const auto& [n, value] : counts)
        line->set_token(n.c_str(), ld(value).c_str());
    line->set_token(name("ERA").c_str(), double_to_text_2(p.era));
    // Innings are held in two fields, ip and ipf, so they need their own text function and can't
    // go in the table of counts above.
    line->set_token(name("IP").c_str(), history_innings_text(p.ip, p.ipf).c_str());
    line->set_token(name("WHIP").c_str(), double_to_text_2(p.whip));
    line->set_token(name("OAVG").c_str(), average_to_text_3(p.avg));
    line->set_token(name("BABIP").c_str(), average_to_text_3(p.babip));
}

// Each count of the totals over the seasons, rounded half away from zero.
void set_averages(TEMPLATES_ENGINE* end, std::initializer_list<std::pair<const char*, int64_t>> totals, int32_t seasons)
{
    // 1000 hits over 3 seasons put 333 in "AvgH", and 5 shutouts over 2 seasons put 3 in "AvgSHO".
    // With no seasons each average is 0 and nothing is divided.
    for (const auto& [name, value] : totals)
        end->set_token((std::string("Avg") + name).c_str(),
                       ld(seasons > 0 ? std::lround(double(value) / seasons) : 0).c_str());
}

// The register's lines: the headline above the first, the repeated one
// after every 30th.
struct REGISTER_LINES {
    DATA_FILE* file;
    std::string headline, headline_add;
    // Drives the headlines and the shading, and is read again at the end as the register's player
    // count.
    int32_t written = 0;
    // The caller must clear the line's tokens before filling it: CLASS is set on alternate lines
    // here but not taken off the others.
    void append(TEMPLATES_ENGINE* line)
    {
        // Written together with the first line, so a register without players gets no headline.
        if (written == 0)
            append_history_template(file, headline.c_str());
        if (written % 2 == 0)
            line->set_token("CLASS", "g");
        line->append_buffer_to_file(file);
        // The count goes up before the test, so the 30th line makes it 30 and the repeated
        // headline follows that line, not the one before.
        if (++written % LINES_PER_HEADER == 0)
            append_history_template(file, headline_add.c_str());
    }
};

// Everyone who ever played for the team with a line of the side, at most
// 1000 in the database's order, then by name.
template <typename CAREER>
std::vector<PLAYER*> register_players(int32_t team_id, CAREER career)
{
    // The career callback has two jobs: it refills the player's totals for this team and says
    // whether they are enough to list him.
    std::vector<PLAYER*> listed;
    const TEAM* team = current_database->get_team(team_id);
    for (PLAYER* player : involved_or_every_player(team ? team->player_involvement_cache : nullptr, INVOLVEMENT_ANY_YEAR)) {
        if (listed.size() >= REGISTER_LIMIT)
            break;
        // The order of the two tests matters for the work done: career() recalculates totals, and
        // runs just for players who pass the team test.
        if (player->played_for_team(team_id) && career(player))
            listed.push_back(player);
    }
    sort_list(&listed, compare_persons_by_name, 0);
    return listed;
}

// Returns false with nothing written when there is no file or the team isn't found. Otherwise the
// result is the file's error state once the whole page is out.
bool add_team_register(DATA_FILE* file, int32_t team_id, bool batting)
{
    LEAGUE* league = nullptr;
    TEAM* team = file ? history_team(team_id, &league) : nullptr;
    if (!team)
        return false;
    const char* side = batting ? "batting" : "pitching";
    int32_t first = 0, last = 0;
    history_team_years(*team, *league, &first, &last);
    // Both ends count, so 1995 to 2004 is 10 seasons. When last lies before first the result is 0,
    // the year loop doesn't run and the averages come out as 0.
    const int32_t seasons = last >= first ? last - first + 1 : 0;
    add_team_menu(file, league, team, batting ? 5 : 6, 0);
    add_history_teams_sub_menu2(file, team, batting ? 5 : 6, false, ("_" + ld(first)).c_str());

    append_table_start(file, register_template(side, "t_table_start").c_str());
    TEMPLATES_ENGINE* line = report_template(register_template(side, "t_line").c_str());
    BATTING_STATS batting_total;
    PITCHING_STATS pitching_total;
    for (int32_t year = first; year <= last; ++year) {
        // Kept inside the loop so that a team with no years gets no season headline.
        if (year == first)
            append_history_template(file, register_template(side, "t_headline").c_str());
        // Has to come before the two references below are read. They point into the team's
        // display_stats, which the next year's load refills, so each year is written and added to
        // the totals within its own pass.
        team->load_year_stats(year);
        const BATTING_STATS& b = team->display_stats.batting;
        const PITCHING_STATS& p = team->display_stats.pitching;
        line->clear_token_values();
        // Counted from the first year, so the top line is shaded whether that year is odd or even:
        // from 1995 on, 1995 and 1997 are shaded and 1996 is not.
        if ((year - first) % 2 == 0)
            line->set_token("CLASS", "g");
        if (batting) {
            set_season_identity(line, team, year, b.r, b.g);
            set_batting_season(line, b, "");
            batting_total.add_stats(b);
        } else {
            set_season_identity(line, team, year, p.r, p.g);
            set_pitching_season(line, p, "");
            pitching_total.add_stats(p);
        }
        line->append_buffer_to_file(file);
    }
    TEMPLATES_ENGINE* end = report_template(register_template(side, "t_table_end").c_str());
    end->clear_token_values();
    if (batting) {
        const BATTING_STATS& t = batting_total;
        // All runs over all games, not the mean of the yearly figures, so a short season weighs
        // less than a full one.
        end->set_token("TotalRG", double_to_text_1(t.g >= 1 ? double(t.r) / t.g : 0.0));
        set_batting_season(end, t, "Total");
        set_averages(end,
                     {{"R", t.r}, {"G", t.g}, {"AB", t.ab}, {"H", t.h}, {"2B", t.d}, {"3B", t.t}, {"HR", t.hr},
                      {"BB", t.bb}, {"SO", t.k}, {"SB", t.sb}},
                     seasons);
    } else {
        const PITCHING_STATS& t = pitching_total;
        end->set_token("TotalRG", double_to_text_1(t.g >= 1 ? double(t.r) / t.g : 0.0));
        set_pitching_season(end, t, "Total");
        // The average for IP is taken from the whole innings in t.ip alone and shown as a rounded
        // count; ipf plays no part in it.
        set_averages(end,
                     {{"R", t.r}, {"G", t.g}, {"CG", t.cg}, {"SHO", t.sho}, {"SV", t.s}, {"IP", t.ip}, {"H", t.ha},
                      {"HR", t.hra}, {"BB", t.bb}, {"SO", t.k}},
                     seasons);
    }
    end->append_buffer_to_file(file);

    append_history_template(file, register_template(side, "p_table_start").c_str());
    // The calculation must come first in each branch, since the game count tested after it is part
    // of what it refills. Players with no game on this side for the team are left out.
    const std::vector<PLAYER*> players = register_players(team_id, [&](PLAYER* player) {
        if (batting) {
            player->calc_batting_stats_for_team(team_id);
            return player->batting_totals.g >= 1;
        }
        player->calc_pitching_stats_for_team(team_id);
        return player->pitching_totals.g >= 1;
    });
    // The three values fill file and the two headline names; written is not given and keeps its
    // default of 0.
    REGISTER_LINES lines{file, register_template(side, "p_headline"), register_template(side, "p_headline_add")};
    TEMPLATES_ENGINE* player_line = report_template(register_template(side, "p_line").c_str());
    for (PLAYER* player : players) {
        // The list kept each player's career of the other players' walk:
        // his own is worked out again.
        if (batting)
            player->calc_batting_stats_for_team(team_id);
        else
            player->calc_pitching_stats_for_team(team_id);
        // One template object serves every player, so the last player's values, and his shading,
        // have to go before the new ones are set.
        player_line->clear_token_values();
        player_line->set_token("Player_ID", ld(player->id).c_str());
        std::string name = player->get_full_name(false).c_str();
        // The star follows the name and appears in the pitching register only, for players whose
        // throws is 2.
        if (!batting && player->throws == 2)
            name += "*";
        player_line->set_text_token("Player_Name", name.c_str());
        player_line->set_token("FromTo", (ld(player->career_first_year) + "-" + ld(player->career_last_year)).c_str());
        player_line->set_token("Years", ld(player->career_seasons).c_str());
        if (batting) {
            const BATTING_STATS& b = player->batting_totals;
            set_counts(player_line, {{"G", b.g}, {"GS", b.gs}, {"AB", b.ab}, {"R", b.r}, {"H", b.h}, {"2B", b.d},
                                     {"3B", b.t}, {"HR", b.hr}, {"RBI", b.rbi}, {"SB", b.sb}, {"CS", b.cs},
                                     {"BB", b.bb}, {"SO", b.k}});
            player_line->set_token("AVG", average_to_text_3(b.avg));
            player_line->set_token("OBP", average_to_text_3(b.obp));
            player_line->set_token("SLG", average_to_text_3(b.slg));
            player_line->set_token("OPS", average_to_text_3(b.ops));
            player_line->set_token("VORP", fixed(b.vorp, "%.1f").c_str());
        } else {
            const PITCHING_STATS& p = player->pitching_totals;
            set_counts(player_line, {{"W", p.w}, {"L", p.l}, {"G", p.g}, {"GS", p.gs}, {"CG", p.cg},
                                     {"SHO", p.sho}, {"SV", p.s}, {"H", p.ha}, {"ER", p.er}, {"HR", p.hra},
                                     {"BB", p.bb}, {"SO", p.k}});
            player_line->set_token("Pct", average_to_text_3(p.winp));
            player_line->set_token("ERA", fixed(p.era, "%.2f").c_str());
            player_line->set_token("IP", history_innings_text(p.ip, p.ipf).c_str());
        }
        lines.append(player_line);
    }
    TEMPLATES_ENGINE* register_end = report_template(register_template(side, "p_table_end").c_str());
    register_end->clear_token_values();
    // The number of lines really written, so it can't exceed the 1000 the list is cut at.
    register_end->set_token("Count", (ld(lines.written) + " Players").c_str());
    register_end->append_buffer_to_file(file);
    return !file->has_error();
}

// ---- All-time leaders ------------------------------------------------------

enum class FORMAT { AVERAGE, ONE, TWO, COUNT, INNINGS };

// Season and career have separate formats because the two boxes draw on different data: a season
// entry carries one amount, while a career entry is a player whose full totals can be read.
struct LEADER_STAT {
    const char* category;
    const char* caption;
    // The same code goes to both list calls and to get_player_line_value, so the order of a box
    // and the values in it rest on one number.
    int32_t code;
    FORMAT season;
    FORMAT career;
};

// The page shows the statistics in this order, one line with two boxes for each.
constexpr LEADER_STAT BATTING_STATS_LIST[] = {
    {"Batting Average", "AVG", 526, FORMAT::AVERAGE, FORMAT::AVERAGE},
    {"On-Base Pct ", "OBP", 527, FORMAT::AVERAGE, FORMAT::AVERAGE},
    {"Slugging Pct", "SLG", 528, FORMAT::AVERAGE, FORMAT::AVERAGE},
    {"OPS", "OPS", 533, FORMAT::AVERAGE, FORMAT::AVERAGE},
    {"VORP", "VORP", 536, FORMAT::ONE, FORMAT::ONE},
    {"Games", "G", 501, FORMAT::COUNT, FORMAT::COUNT},
    {"At-Bats", "AB", 504, FORMAT::COUNT, FORMAT::COUNT},
    {"Runs", "R", 515, FORMAT::COUNT, FORMAT::COUNT},
    {"Hits", "H", 505, FORMAT::COUNT, FORMAT::COUNT},
    {"Total Bases", "TB", 507, FORMAT::COUNT, FORMAT::COUNT},
    {"Singles", "1B", 508, FORMAT::COUNT, FORMAT::COUNT},
    {"Doubles", "2B", 509, FORMAT::COUNT, FORMAT::COUNT},
    {"Triples", "3B", 510, FORMAT::COUNT, FORMAT::COUNT},
    {"Home Runs", "HR", 511, FORMAT::COUNT, FORMAT::COUNT},
    {"RBIs", "RBI", 514, FORMAT::COUNT, FORMAT::COUNT},
    {"Stolen Bases", "SB", 512, FORMAT::COUNT, FORMAT::COUNT},
    {"Caught Stealing", "CS", 513, FORMAT::COUNT, FORMAT::COUNT},
    {"Walks", "BB", 516, FORMAT::COUNT, FORMAT::COUNT},
    {"Hit by Pitch", "HBP", 518, FORMAT::COUNT, FORMAT::COUNT},
    {"Strikeouts", "K", 506, FORMAT::COUNT, FORMAT::COUNT}};

// Innings Pitched is the row whose formats differ. INNINGS reads the player's pitching_totals,
// which are worked out for the career box but not for the season box, so the season side must stay
// COUNT.
constexpr LEADER_STAT PITCHING_STATS_LIST[] = {
    {"ERA", "ERA", 634, FORMAT::TWO, FORMAT::TWO},
    {"Wins", "W", 603, FORMAT::COUNT, FORMAT::COUNT},
    {"Losses", "L", 604, FORMAT::COUNT, FORMAT::COUNT},
    {"Winning Pct", "WPct", 605, FORMAT::AVERAGE, FORMAT::AVERAGE},
    {"Saves", "SV", 607, FORMAT::COUNT, FORMAT::COUNT},
    {"Games Pitched", "G", 601, FORMAT::COUNT, FORMAT::COUNT},
    {"Games Started", "GS", 602, FORMAT::COUNT, FORMAT::COUNT},
    {"Complete Games", "CG", 657, FORMAT::COUNT, FORMAT::COUNT},
    {"Shutouts", "SHO", 659, FORMAT::COUNT, FORMAT::COUNT},
    {"Innings Pitched", "IP", 612, FORMAT::COUNT, FORMAT::INNINGS},
    {"Hits Allowed", "H", 615, FORMAT::COUNT, FORMAT::COUNT},
    {"Home Runs Allowed", "HR", 619, FORMAT::COUNT, FORMAT::COUNT},
    {"Walks Allowed", "BB", 624, FORMAT::COUNT, FORMAT::COUNT},
    {"Walks per 9 IP", "BB9", 647, FORMAT::ONE, FORMAT::ONE},
    {"Strikeouts", "K", 625, FORMAT::COUNT, FORMAT::COUNT},
    {"Strikeouts per 9 IP", "K9", 648, FORMAT::ONE, FORMAT::ONE},
    {"K/BB", "K/BB", 643, FORMAT::TWO, FORMAT::TWO},
    {"WHIP", "WHIP", 642, FORMAT::TWO, FORMAT::TWO},
    {"OAVG", "OAVG", 637, FORMAT::AVERAGE, FORMAT::AVERAGE},
    {"OSLG", "OSLG", 639, FORMAT::AVERAGE, FORMAT::AVERAGE},
    {"OOPS", "OOPS", 640, FORMAT::AVERAGE, FORMAT::AVERAGE},
    {"VORP", "VORP", 651, FORMAT::ONE, FORMAT::ONE}};

// INNINGS would fall to the default and lose its fraction; leader_box deals with that format
// before it calls this.
std::string leader_value(double value, FORMAT format)
{
    switch (format) {
    case FORMAT::AVERAGE: return average_to_text_3(value);
    case FORMAT::ONE: return fixed(value, "%.1f");
    case FORMAT::TWO: return double_to_text_2(value);
    default: return ld(std::lround(value));
    }
}

// One box: start, a line for each of the first ten entries (rank, player,
// value), empty lines up to ten, end.
std::string leader_box(const char* kind, const LEADER_STAT& stat, bool batting, bool career, const PTRARRAY& list,
                       int32_t team_id)
{
    // Kind "box1" on the batting side gives the stem "history_team_batting_leaders_box1", to which
    // _start, _line and _end are added.
    const std::string stem = std::string("history_team_") + (batting ? "batting" : "pitching") + "_leaders_" + kind;
    TEMPLATES_ENGINE* start = report_template((stem + "_start.tpl").c_str());
    TEMPLATES_ENGINE* line = report_template((stem + "_line.tpl").c_str());
    TEMPLATES_ENGINE* end = report_template((stem + "_end.tpl").c_str());
    start->clear_token_values();
    start->set_token("Category", stat.category);
    start->set_token("CATEGORY_UPPER", history_upper(stat.category).c_str());
    start->set_token("Caption", stat.caption);
    std::string text = start->get_text();
    // Ranks come from this count and not from k. If the second entry has no player, the rows read
    // "1.", blank, "2.".
    int32_t filled = 0;
    // Runs ten times even for a shorter list, and relies on list.get(k) giving null past the last
    // entry, which leaves that row blank.
    for (int32_t k = 0; k < BOX_LINES; ++k) {
        line->clear_token_values();
        PLAYER* player = nullptr;
        int32_t year = 0;
        double value = 0.0;
        if (career) {
            // PTRARRAY holds untyped pointers, so the career flag alone decides the cast. It must
            // match the list passed in: players for careers, PLAYER_LEAGUE_LEADER entries for
            // seasons.
            player = static_cast<PLAYER*>(list.get(k));
            // The list left each player's cache with his totals for the
            // team of the last statistic: each is worked out again.
            if (player) {
                if (batting) {
                    player->calc_batting_stats_for_team(team_id);
                    get_player_line_value(player->batting_totals, stat.code, &value);
                } else {
                    player->calc_pitching_stats_for_team(team_id);
                    get_player_line_value(player->pitching_totals, stat.code, &value);
                }
            }
        } else if (const auto* leader = static_cast<const PLAYER_LEAGUE_LEADER*>(list.get(k))) {
            // The entry holds only the player's id. When no player is found for it, the row is
            // written blank.
            player = history_player(leader->player_id);
            year = leader->year;
            value = leader->amount;
        }
        if (player) {
            ++filled;
            line->set_token("Rank", (ld(filled) + ".").c_str());
            line->set_token("Player_ID", ld(player->id).c_str());
            line->set_text_token("Player_Name", player->get_full_name(false).c_str());
            line->set_token("Year", ld(year).c_str());
            line->set_token("Team_ID", ld(team_id).c_str());
            const FORMAT format = career ? stat.career : stat.season;
            const std::string shown = format == FORMAT::INNINGS
                                          ? history_innings_text(player->pitching_totals.ip, player->pitching_totals.ipf)
                                          : leader_value(value, format);
            // The career template takes its value under "AVG" whatever the statistic is; the
            // season template takes it under "Value".
            line->set_token(career ? "AVG" : "Value", shown.c_str());
            // The career box also shows how much work stands behind the value: plate appearances
            // for batters, innings for pitchers.
            if (career)
                line->set_token("PA", batting ? ld(player->batting_totals.pa).c_str()
                                              : history_innings_text(player->pitching_totals.ip,
                                                                     player->pitching_totals.ipf)
                                                    .c_str());
            if (filled % 2 == 1)
                line->set_token("CLASS", "g");
        }
        // Blank rows have no Player_ID or Team_ID set, so each row passes through
        // history_without_empty_links before it joins the box.
        text += history_without_empty_links(line->get_text());
    }
    end->clear_token_values();
    text += end->get_text();
    return text;
}

// N is deduced from the table passed in, so a statistic added to either table appears on the page
// with no other change to this loop.
template <size_t N>
bool add_team_leaders(DATA_FILE* file, int32_t team_id, bool batting, const LEADER_STAT (&stats)[N])
{
    LEAGUE* league = nullptr;
    TEAM* team = file ? history_team(team_id, &league) : nullptr;
    if (!team)
        return false;
    int32_t first = 0, last = 0;
    history_team_years(*team, *league, &first, &last);
    add_team_menu(file, league, team, batting ? 7 : 8, 0);
    add_history_teams_sub_menu2(file, team, batting ? 7 : 8, false, ("_" + ld(first)).c_str());
    const std::string stem = std::string("history_team_") + (batting ? "batting" : "pitching") + "_leaders_";
    const int32_t games = league->rules_schedule_games_per_team;
    // Integer arithmetic that drops the remainder: 162 games and a history count of 20 give 162 *
    // 21 / 4 = 850.
    const int32_t quarter = games * (team->history.count + 1) / 4;
    TEMPLATES_ENGINE* start = report_template((stem + "table_start.tpl").c_str());
    start->clear_token_values();
    if (batting) {
        // Capped at 2000 but never below the season figure. A quarter of 850 gives 2635, cut to
        // 2000; with an empty history the quarter is 40, which gives 124 and is raised to 502. The
        // figures fill the text only and are not passed to the list calls.
        const int32_t career = std::max(std::min(rounded(3.1 * quarter), 2000), rounded(3.1 * games));
        start->set_token("Text1", (ld(rounded(3.1 * games)) + " PA required for season rate statistics.").c_str());
        start->set_token("Text2", (ld(career) + " PA required for career rate statistics.").c_str());
    } else {
        // The same rule in innings, with a cap of 500: a quarter of 850 becomes 500, and one of 40
        // is raised to the 162 of a season.
        const int32_t career = std::max(std::min(quarter, 500), games);
        start->set_token("Text1", (ld(games) + " IP required for season rate statistics.").c_str());
        start->set_token("Text2", (ld(career) + " IP required for career rate statistics.").c_str());
    }
    start->append_buffer_to_file(file);
    TEMPLATES_ENGINE* line = report_template((stem + "line.tpl").c_str());
    // Used again for each statistic. The boxes read from index 0, so they depend on each list call
    // filling its list afresh.
    PTRARRAY seasons, careers;
    for (const LEADER_STAT& stat : stats) {
        team->list_best_seasons(&seasons, stat.code);
        const std::string box1 = leader_box("box1", stat, batting, false, seasons, team_id);
        team->list_all_time_players_with_stats(&careers, stat.code);
        const std::string box2 = leader_box("box2", stat, batting, true, careers, team_id);
        line->clear_token_values();
        // The boxes are finished template output and go in through set_token, while titles and
        // player names use set_text_token.
        line->set_token("Box1", box1.c_str());
        line->set_token("Box2", box2.c_str());
        line->append_buffer_to_file(file);
    }
    append_history_template(file, (stem + "table_end.tpl").c_str());
    return !file->has_error();
}

}  // namespace

bool add_history_team_batting_register(DATA_FILE* file, int32_t team_id)
{
    return add_team_register(file, team_id, true);
}

bool add_history_team_pitching_register(DATA_FILE* file, int32_t team_id)
{
    return add_team_register(file, team_id, false);
}

bool add_history_team_batting_leaders(DATA_FILE* file, int32_t team_id)
{
    // The flag and the table must agree: the flag decides whether the codes are looked up in
    // batting or pitching totals.
    return add_team_leaders(file, team_id, true, BATTING_STATS_LIST);
}

bool add_history_team_pitching_leaders(DATA_FILE* file, int32_t team_id)
{
    return add_team_leaders(file, team_id, false, PITCHING_STATS_LIST);
}
