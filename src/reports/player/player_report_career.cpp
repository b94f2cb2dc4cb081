// The player's career on his report page: the year-by-year batting or
// pitching tables of the major leagues, the minor leagues and the
// postseason, then his fielding lines with a total per position. Each row
// goes to the page file as soon as it is filled.

#include <cmath>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"
#include "reports/player/player_report_blocks.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// Passed for a league, year or team that should not narrow a query; team 0 in a record marks a
// total row instead.
constexpr int32_t ANY = 0;
// Size of the per-position sums, indexed directly by position number.
constexpr int32_t POSITIONS = 11;  // 0 to 10

// The choice decides more than the list of lines: only MAJOR gets WAR values, and POSTSEASON rows
// get a zero OPS+ or ERA+.
enum class CAREER_TABLE { MAJOR, MINOR, POSTSEASON };

// Halves go away from zero: 104.5 gives 105 and -0.5 gives -1.
long rounded(double value) { return std::lround(value); }

// Every other level counts as minor, so a league belongs to exactly one of the major and minor
// tables.
bool major_league_level(int32_t level) { return level == 1 || level == 7; }

// The club's name of that year without nickname; the stored name of the id
// when the club is no longer in the database.
const char* team_name_in_year(int32_t team_id, int32_t year)
{
    DATABASE* database = current_database;
    const TEAM* team = database ? database->get_team(team_id) : nullptr;
    return team ? team->get_name_in_year(year, false) : DATABASE::get_team_name(team_id, database, false);
}

void set_class(TEMPLATES_ENGINE* line, bool* row_flag)
{
    // A flag that starts true leaves rows 1, 3 and 5 without a class and gives "g" to rows 2 and
    // 4. The line must have been cleared before, since nothing here removes the "g" of the
    // previous row.
    if (!*row_flag)
        line->set_token("CLASS", "g");
    *row_flag = !*row_flag;
}

// "Year", the team or total columns with their history links, "League" and
// "AGE" of a season row.
template <typename STATS>
void set_row_identity(TEMPLATES_ENGINE* line, const PLAYER& player, const STATS& stats, bool minor)
{
    line->set_token("Year", short_to_text(stats.year));
    // Team 0 with a year is a total row, linked to the league's history; another team links to its
    // own page for that year. A record without a positive year sets neither, so its team columns
    // and link stay empty.
    if (stats.year > 0 && stats.team_id == 0) {
        line->set_token("Team_Abbr", "Total");
        // An amateur's line before his draft belongs to no league of the
        // game and so to no history page: its total links nowhere.
        if (stats.league_id > 0)
            line->set_token("Link", ("../history/league_" + std::to_string(stats.league_id) + "_index.html").c_str());
        else
            line->set_token("Link", "#");
    } else if (stats.year > 0) {
        line->set_token("Team_ID", int_to_text(stats.team_id));
        line->set_text_token("Team_Abbr", team_name_in_year(stats.team_id, stats.year));
        line->set_token("Link", ("../history/team_year_" + std::to_string(stats.team_id) + "_" +
                                 std::to_string(stats.year) + ".html")
                                    .c_str());
    }
    // Set for total rows as well, from the record's own level or league.
    line->set_text_token("League", minor ? league_level_text(stats.level_id, false)
                                         : DATABASE::get_league_abbreviation(current_database, stats.league_id));
    line->set_token("AGE", int_to_text(player.get_age_in_season(stats.year)));
}

// The prefix picks the placeholders: "" for a season row ("AVG") and "Tt" for a totals row
// ("TtAVG"). WAR is left to the callers, because not every table shows it.
void set_batting_values(TEMPLATES_ENGINE* engine, const char* prefix, const BATTING_STATS& s)
{
    set_count_tokens(engine, prefix,
               {{"AB", s.ab}, {"G", s.g}, {"H", s.h}, {"2B", s.d}, {"3B", s.t}, {"HR", s.hr}, {"RBI", s.rbi},
                {"R", s.r}, {"BB", s.bb}, {"K", s.k}, {"SH", s.sh}, {"SF", s.sf}, {"SB", s.sb}, {"CS", s.cs},
                {"HP", s.hp}});
    const std::string p = prefix;
    engine->set_token((p + "AVG").c_str(), average_to_text_3(s.avg));
    engine->set_token((p + "OBP").c_str(), average_to_text_3(s.obp));
    engine->set_token((p + "SLG").c_str(), average_to_text_3(s.slg));
    engine->set_token((p + "OPS").c_str(), average_to_text_3(s.ops));
    engine->set_token((p + "OPSP").c_str(), int_to_text(int32_t(rounded(s.ops_plus))));
    engine->set_token((p + "VORP").c_str(), double_to_text_1(s.vorp));
}

// Works like the batting version, but ERA+ is also left to the callers: season rows and totals
// rows do not format it the same way.
void set_pitching_values(TEMPLATES_ENGINE* engine, const char* prefix, const PITCHING_STATS& s)
{
    set_count_tokens(engine, prefix, {{"G", s.g}, {"GS", s.gs}, {"W", s.w}, {"L", s.l}, {"SV", s.s}});
    const std::string p = prefix;
    engine->set_token((p + "ERA").c_str(), double_to_text_2(s.era));
    engine->set_token((p + "IP").c_str(), innings_text(s.ip, s.ipf).c_str());
    set_count_tokens(engine, prefix,
               {{"HA", s.ha}, {"R", s.r}, {"ER", s.er}, {"HR", s.hra}, {"BB", s.bb}, {"K", s.k}, {"CG", s.cg},
                {"SHO", s.sho}});
    engine->set_token((p + "WHIP").c_str(), double_to_text_2(s.whip));
    engine->set_token((p + "BABIP").c_str(), average_to_text_3(s.babip));
    engine->set_token((p + "VORP").c_str(), double_to_text_1(s.vorp));
}

// The batting and pitching sides of one career table: the line kind, its
// lists, its career sums and how each table fills a record's WAR and OPS+
// or ERA+.
struct BATTING_SIDE {
    using LINE = BASIC_BATTING_STATS;
    using STATS = BATTING_STATS;
    // Goes into the template names, as in "player_report_career_batting_stats_line.tpl", and tells
    // the table whether it is the pitching one.
    static constexpr const char* KIND = "batting";
    static void lines(const PLAYER& p, CAREER_TABLE table, PTRARRAY* list)
    {
        if (table == CAREER_TABLE::MAJOR)
            p.get_major_batting_lines(list);
        else if (table == CAREER_TABLE::MINOR)
            p.get_minor_batting_lines(list);
        else
            p.get_batting_lines(list, ANY, ANY, SPLIT_PLAYOFFS);
    }
    // Recalculates the player's own totals object and returns a reference to it, not a copy. The
    // next call for any league or split overwrites what an earlier reference shows.
    static const STATS& career(PLAYER& p, int32_t league_id, int32_t split)
    {
        p.calc_career_batting_stats(league_id, split, ANY, ANY, ANY);
        return p.batting_totals;
    }
    // Zero widens the query: year 0 covers the whole career and team 0 all his clubs in the
    // league.
    static double war(PLAYER& p, int32_t year, int32_t league_id, int32_t team_id)
    {
        return p.calc_batting_war(year, league_id, ANY, team_id, ANY_SUB_LEAGUE);
    }
    static void rate(STATS& s) { s.calc_ops_plus(); }
    // Used for rows that get no league-adjusted rate; the placeholder then shows 0 rather than a
    // stale value.
    static void zero_rate(STATS& s) { s.ops_plus = 0.0; }
};

struct PITCHING_SIDE {
    using LINE = BASIC_PITCHING_STATS;
    using STATS = PITCHING_STATS;
    static constexpr const char* KIND = "pitching";
    static void lines(const PLAYER& p, CAREER_TABLE table, PTRARRAY* list)
    {
        if (table == CAREER_TABLE::MAJOR)
            p.get_major_pitching_lines(list);
        else if (table == CAREER_TABLE::MINOR)
            p.get_minor_pitching_lines(list);
        else
            p.get_pitching_lines(list, ANY, ANY, SPLIT_PLAYOFFS);
    }
    // Like the batting side, this overwrites the player's totals, here pitching_totals, on every
    // call.
    static const STATS& career(PLAYER& p, int32_t league_id, int32_t split)
    {
        p.calc_career_pitching_stats(league_id, split, ANY, ANY);
        return p.pitching_totals;
    }
    static double war(PLAYER& p, int32_t year, int32_t league_id, int32_t team_id)
    {
        return p.calc_pitching_war(year, league_id, ANY, team_id, ANY_SUB_LEAGUE);
    }
    static void rate(STATS& s) { s.calc_era_plus(); }
    static void zero_rate(STATS& s) { s.era_plus = 0.0; }
};

const char* table_title(bool pitching, CAREER_TABLE table)
{
    if (table == CAREER_TABLE::MAJOR)
        return pitching ? "Career Pitching Stats" : "Career Batting Stats";
    if (table == CAREER_TABLE::MINOR)
        return pitching ? "Career Minor League Pitching Stats" : "Career Minor League Batting Stats";
    return pitching ? "Career Postseason Pitching Stats" : "Career Postseason Batting Stats";
}

// For the postseason every league passes, whatever its level; the caller's check for games played
// decides there.
bool league_in_table(const LEAGUE& league, CAREER_TABLE table)
{
    if (table == CAREER_TABLE::MAJOR)
        return major_league_level(league.league_level);
    if (table == CAREER_TABLE::MINOR)
        return !major_league_level(league.league_level);
    return true;
}

// The overloads for batting and pitching let the table template make one call for both. WAR is
// filled for the major league table only, so "TtWAR" stays empty in the others.
void set_totals(TEMPLATES_ENGINE* totals, const BATTING_STATS& s, const LEAGUE& league, CAREER_TABLE table,
                        double war)
{
    totals->set_token("CLASS", "h2");
    totals->set_text_token("Total", (std::string("Total ") + league.abbr.c_str()).c_str());
    totals->set_token("Ttyears", " ");
    set_batting_values(totals, "Tt", s);
    if (table == CAREER_TABLE::MAJOR)
        totals->set_token("TtWAR", double_to_text_1(war));
}

void set_totals(TEMPLATES_ENGINE* totals, const PITCHING_STATS& s, const LEAGUE& league,
                         CAREER_TABLE table, double war)
{
    totals->set_text_token("Total", (std::string("Total ") + league.abbr.c_str()).c_str());
    totals->set_token("Ttyears", " ");
    set_pitching_values(totals, "Tt", s);
    if (table == CAREER_TABLE::MAJOR) {
        totals->set_token("TtWAR", double_to_text_1(war));
        // The major league table shows ERA+ as a whole number and the others show one decimal:
        // 112.6 gives "113" here and "112.6" below.
        totals->set_token("TtERAP", int_to_text(int32_t(rounded(s.era_plus))));
    } else {
        totals->set_token("TtERAP", double_to_text_1(s.era_plus));
    }
}

// This overload and the next let the table template pick the row function by the type of the
// record.
bool write_years_row(PLAYER* player, const BATTING_STATS& stats, TEMPLATES_ENGINE* line, DATA_FILE* file,
                     bool* row_flag, bool minor)
{
    return make_player_batting_years_table(player, stats, line, file, row_flag, minor);
}

bool write_years_row(PLAYER* player, const PITCHING_STATS& stats, TEMPLATES_ENGINE* line, DATA_FILE* file,
                     bool* row_flag, bool minor)
{
    return make_player_pitching_years_table(player, stats, line, file, row_flag, minor);
}

// One year-by-year table: own rows, a total row after the lines of one
// year and level, then a totals row per league he played in.
template <typename SIDE>
bool write_career_table(PLAYER* player, CAREER_TABLE table, DATA_FILE* file)
{
    using STATS = typename SIDE::STATS;
    using LINE = typename SIDE::LINE;
    // All four templates of a table share this prefix and add "start", "line", "totals" or "end".
    // A missing one drops just its own part of the table and does not count as a failure.
    const std::string prefix = std::string("player_report_career_") + SIDE::KIND + "_stats_";
    const bool pitching = std::string(SIDE::KIND) == "pitching";
    const bool minor = table == CAREER_TABLE::MINOR;
    const bool major = table == CAREER_TABLE::MAJOR;
    bool ok = true;
    if (TEMPLATES_ENGINE* start = loaded_report_template(prefix + "start.tpl")) {
        start->clear_token_values();
        start->set_token("Title", table_title(pitching, table));
        // The append stands before "&& ok" on purpose: it runs even after an earlier failure, and
        // ok stays false once something failed. The later writes follow the same pattern.
        ok = start->append_buffer_to_file(file) && ok;
    }
    if (TEMPLATES_ENGINE* line = loaded_report_template(prefix + "line.tpl")) {
        PTRARRAY lines;
        SIDE::lines(*player, table, &lines);
        // Collects the lines of one year and level while there are at least two. It holds pointers
        // to entries of lines, not copies.
        PTRARRAY group;
        bool row_flag = true;
        // Writes the total row of the collected lines and empties the group, which the count
        // checks below rely on to start the next year afresh.
        auto write_group = [&]() {
            STATS total;
            for (int32_t g = 0; g < group.count; ++g)
                total.add_game_stats(*static_cast<const LINE*>(group.get(g)));
            // Set after the sum, because adding a line also brings in its identity, such as the
            // year used just below. Team 0 is what makes the row a total.
            total.team_id = 0;
            // Asks for the year without a team, so the figure covers all his clubs in that league
            // instead of adding up the rows.
            total.war = major ? SIDE::war(*player, total.year, total.league_id, ANY) : 0.0;
            SIDE::zero_rate(total);
            ok = write_years_row(player, total, line, file, &row_flag, minor) && ok;
            group.remove_all();
        };
        const LINE* previous = nullptr;
        for (int32_t i = 0; i < lines.count; ++i) {
            const auto* current = static_cast<const LINE*>(lines.get(i));
            // Compares neighbours only, so lines of one year and level must stand next to each
            // other in the list. Take 2010 with clubs A and B, then 2011 with C: B joins A in the
            // group, and at C the 2010 total is written before C's own row.
            if (previous && previous->level_id == current->level_id && previous->year == current->year) {
                // The second line of a year brings in the first as well. A year with a single line
                // never fills the group and so gets no total row.
                if (group.count == 0)
                    group.add(const_cast<LINE*>(previous));
                group.add(const_cast<LINE*>(current));
            } else if (group.count > 0) {
                // Must come before the current line's own row, or the total would land below the
                // next year.
                write_group();
            }
            // A fresh record for each line, so a row shows that line alone and has its rates
            // worked out from it.
            STATS own;
            own.add_game_stats(*current);
            own.war = major ? SIDE::war(*player, current->year, current->league_id, current->team_id) : 0.0;
            if (table == CAREER_TABLE::POSTSEASON)
                SIDE::zero_rate(own);
            else
                SIDE::rate(own);
            ok = write_years_row(player, own, line, file, &row_flag, minor) && ok;
            previous = current;
        }
        // The last year has no following line to trigger its total, so it is written here.
        if (group.count > 0)
            write_group();
        group.remove_all();
        lines.remove_all();
    }
    // Without a current database there are no leagues to go through: the totals rows are left out
    // and the table still gets its end.
    WORLD* world = current_database ? current_database->world : nullptr;
    TEMPLATES_ENGINE* totals = loaded_report_template(prefix + "totals.tpl");
    for (int32_t i = 0; totals && world && i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (!league)
            continue;
        // The reference points into the player. Anything that recalculated those totals before
        // set_totals below would change the row.
        const STATS& career =
            SIDE::career(*player, league->league_id, table == CAREER_TABLE::POSTSEASON ? SPLIT_PLAYOFFS : SPLIT_REGULAR_SEASON);
        // Leagues he never played in under this split get no row, nor do leagues whose level
        // belongs to the other table.
        if (career.g <= 0 || !league_in_table(*league, table))
            continue;
        const double war = major ? SIDE::war(*player, 0, league->league_id, ANY) : 0.0;
        totals->clear_token_values();
        set_totals(totals, career, *league, table, war);
        ok = totals->append_buffer_to_file(file) && ok;
    }
    return append_plain_template(prefix + "end.tpl", file) && ok;
}

template <typename SIDE>
bool has_postseason_game(PLAYER* player)
{
    // Sums the playoffs of all leagues together. As a side effect the player's career totals hold
    // postseason figures afterwards.
    return SIDE::career(*player, ANY, SPLIT_PLAYOFFS).g > 0;
}

template <typename SIDE>
bool write_career_tables(PLAYER* player, DATA_FILE* file)
{
    // The major and minor tables are written even for a player without such lines, with their
    // heading and end; the postseason table needs at least one game.
    bool ok = write_career_table<SIDE>(player, CAREER_TABLE::MAJOR, file);
    ok = write_career_table<SIDE>(player, CAREER_TABLE::MINOR, file) && ok;
    if (has_postseason_game<SIDE>(player))
        ok = write_career_table<SIDE>(player, CAREER_TABLE::POSTSEASON, file) && ok;
    return ok;
}

void set_fielding_values(TEMPLATES_ENGINE* line, const FIELDING_STATS& f, int32_t position)
{
    set_count_tokens(line, "", {{"G", f.g}, {"GS", f.gs}, {"PO", f.po}, {"A", f.a}, {"DP", f.dp}, {"TC", f.tc}, {"E", f.e}});
    line->set_token("PCT", average_to_text_3(f.pct));
    line->set_token("INN", innings_text(f.ip, f.ipf).c_str());
    line->set_token("RANGE", double_to_text_2(f.range));
    // Only a value above zero gets a sign: 2.3 gives "+2.3", while 0.0 and -1.4 stay as they are.
    line->set_token("ZR", ((f.zr > 0.0 ? "+" : "") + std::string(double_to_text_1(f.zr))).c_str());
    line->set_token("EFF", average_to_text_3(f.eff));
    // Other positions leave the catching placeholders alone, so they stay empty because the caller
    // cleared the line.
    if (position == POSITION_CATCHER) {
        set_count_tokens(line, "", {{"PB", f.pb}, {"RSTA", f.sba}, {"RTO", f.rto}});
        // The stored rate is a fraction: 0.354 is shown as 35.4.
        line->set_token("RTO%", double_to_text_1(f.rtop * 100.0));
    }
}

bool write_fielding_career(PLAYER* player, DATA_FILE* file)
{
    bool ok = append_plain_template("player_report_career_fielding_stats_start.tpl", file);
    TEMPLATES_ENGINE* line = loaded_report_template("player_report_career_fielding_stats_line.tpl");
    TEMPLATES_ENGINE* totals = loaded_report_template("player_report_career_fielding_stats_totals_line.tpl");
    // Both templates are needed: if either is missing, the season rows and the position totals are
    // both left out, between a start and an end that are still written.
    if (line && totals) {
        FIELDING_STATS positions[POSITIONS];
        // One flag runs through both loops, so the striping carries on into the totals: after
        // three season rows the first total gets "g".
        bool row_flag = true;
        // The stored order: the fielding career reads as the lines were made.
        for (int32_t i = 0; i < player->fielding_lines.count; ++i) {
            const auto* f = static_cast<const BASIC_FIELDING_STATS*>(player->fielding_lines.get(i));
            if (!f)
                continue;
            // Guards the array index. A line with a position outside the range still gets its own
            // row below, but enters no total.
            if (f->position >= 0 && f->position < POSITIONS)
                positions[f->position].add_with_zone_rating(*f);
            // The player's own totals object serves as scratch space for one line at a time. It
            // must be cleared for each line, or the rows would add up, and after the loop it holds
            // the last line only, not his career.
            FIELDING_STATS& own = player->fielding_totals;
            own.clear();
            own.add_with_zone_rating(*f);
            line->clear_token_values();
            line->set_token("Year", short_to_text(f->year));
            line->set_token("Team_ID", int_to_text(f->team_id));
            line->set_text_token("Team_Abbr", team_name_in_year(f->team_id, f->year));
            line->set_token("League", league_level_text(f->level_id, false));
            line->set_token("POS", position_text(f->position));
            set_fielding_values(line, own, f->position);
            set_class(line, &row_flag);
            ok = line->append_buffer_to_file(file) && ok;
        }
        // Starts at 1: games stored under position 0 are summed above but get no total row.
        for (int32_t position = 1; position < POSITIONS; ++position) {
            if (positions[position].g <= 0)
                continue;
            totals->clear_token_values();
            totals->set_token("POS", position_text(position));
            set_fielding_values(totals, positions[position], position);
            set_class(totals, &row_flag);
            ok = totals->append_buffer_to_file(file) && ok;
        }
    }
    return append_plain_template("player_report_career_fielding_stats_end.tpl", file) && ok;
}

}  // namespace

// The same function serves own rows and total rows; the record's team and year decide which. The
// line, the file and the flag must not be null, as they are used unchecked. Clearing first
// matters, because a total row sets no "Team_ID" and would otherwise keep the one of the row
// before.
bool make_player_batting_years_table(PLAYER* player, const BATTING_STATS& stats, TEMPLATES_ENGINE* line,
                                     DATA_FILE* file, bool* row_flag, bool minor)
{
    line->clear_token_values();
    set_row_identity(line, *player, stats, minor);
    set_batting_values(line, "", stats);
    line->set_token("WAR", double_to_text_1(stats.war));
    set_class(line, row_flag);
    return line->append_buffer_to_file(file);
}

bool make_player_pitching_years_table(PLAYER* player, const PITCHING_STATS& stats, TEMPLATES_ENGINE* line,
                                      DATA_FILE* file, bool* row_flag, bool minor)
{
    line->clear_token_values();
    set_row_identity(line, *player, stats, minor);
    set_pitching_values(line, "", stats);
    line->set_token("WAR", double_to_text_1(stats.war));
    // Season rows always round ERA+ to a whole number, in every table.
    line->set_token("ERAP", int_to_text(int32_t(rounded(stats.era_plus))));
    set_class(line, row_flag);
    return line->append_buffer_to_file(file);
}

bool add_player_career_tables(DATA_FILE* file, PLAYER* player, bool pitcher)
{
    // A pitcher gets pitching tables only and everyone else batting tables only. Fielding follows
    // for both, even when an earlier write failed, and the result is true only if both parts were.
    bool ok = pitcher ? write_career_tables<PITCHING_SIDE>(player, file)
                      : write_career_tables<BATTING_SIDE>(player, file);
    return write_fielding_career(player, file) && ok;
}
