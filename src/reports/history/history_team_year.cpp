/*
 * Writes the history page of one team in one year: a header with the record, the batting and
 * pitching tables, a fielding table for each of nine positions, and the team's leaders. The public
 * function at the end loads the team's year, fetches one pool of players and passes it to the
 * table writers in turn. Each writer refills the players' cached totals for that year and team,
 * keeps those who played, writes a template line per player and closes with totals summed along
 * the way. The leaders come from the team's own lists instead of the pool.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/person_order.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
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

// The result is a temporary, so c_str() on it is good only within the same full expression, which
// is how the calls below use it.
std::string ld(int64_t value)
{
    return std::to_string(value);
}

// Keeps the leading zero that printf gives: 0.586 with "%.3f" is "0.586". The format must take one
// double, and text beyond 63 characters is cut.
std::string fixed(double value, const char* format)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The table's lines shade the first, third ... line.
struct SHADING {
    // Each table makes its own SHADING, so each starts with a shaded line.
    bool next = true;
    // Call it once per line, after the tokens are cleared: it sets CLASS on shaded lines but
    // doesn't remove a value left from the line before.
    void apply(TEMPLATES_ENGINE* line)
    {
        if (next)
            line->set_token("CLASS", "g");
        next = !next;
    }
};

// A plain mean over players, whatever their playing time: ages 24, 27 and 30 sum to 81 and give
// 27. With nobody listed the text is empty, which also avoids dividing by zero.
std::string average_age_text(int32_t age_sum, size_t players)
{
    return players == 0 ? std::string() : std::string(average_to_text_1(double(age_sum) / double(players)));
}

char batting_mark(const PLAYER& player)
{
    return player.bats == 3 ? '#' : player.bats == 2 ? '*' : ' ';
}

// The mark is put in even when it is a space, so each name starts at the second character.
std::string marked_name(char mark, const PLAYER& player)
{
    return std::string(1, mark) + player.get_full_name(false).c_str();
}

// Reads display_standing and display_stats as they stand, so load_year_stats must have run for the
// same year; the year argument itself is used only for the sub league and the Year token.
void append_header(DATA_FILE* file, TEAM* team, int32_t year)
{
    const TEAM_STANDING& record = team->display_standing;
    // Wins, losses and percentage in one text, such as 95-67 followed by a comma and the
    // percentage.
    const std::string text = std::string(short_to_text(record.w)) + "-" + short_to_text(record.l) + ", " +
                             average_to_text_3(record.pct);
    TEMPLATES_ENGINE* header = report_template("history_team_yr_header.tpl");
    header->clear_token_values();
    header->set_text_token("TITLE", history_page_title());
    header->set_text_token("TITLE_UPPER", history_upper(history_page_title()).c_str());
    header->set_text_token("SUBTITLE", history_page_subtitle());
    header->set_text_token("SUBTITLE_UPPER", history_upper(history_page_subtitle()).c_str());
    header->set_token("Record", text.c_str());
    header->set_token("RECORD_UPPER", history_upper(text.c_str()).c_str());
    header->set_token("Finish", ordinal_text(record.pos));
    header->set_token("RunsScored", ld(team->display_stats.batting.r).c_str());
    // Runs allowed are the r of the team's pitching line; runs scored are the r of its batting
    // line.
    header->set_token("RunsAllowed", ld(team->display_stats.pitching.r).c_str());
    header->set_token("LeagueID", ld(team->league_id).c_str());
    header->set_token("SubleagueID", ld(team->get_sub_league_in_year(year)).c_str());
    header->set_token("Year", ld(year).c_str());
    header->append_buffer_to_file(file);
}

// Works in two passes: the first refills each player's totals and picks out the batters, the
// second writes the sorted lines. The totals stay with each player in between, so no other
// calculation on them may be put between the passes.
void append_batting_table(DATA_FILE* file, const std::vector<PLAYER*>& pool, int32_t team_id, int32_t year)
{
    append_history_template(file, "history_team_yr_batting_stats_table_start.tpl");
    append_history_template(file, "history_team_yr_batting_stats_headline.tpl");
    std::vector<PLAYER*> batters;
    for (PLAYER* player : pool) {
        // The wins above replacement first: working them out refills the caches.
        const double war = player->calc_batting_war(year, 0, 0, team_id, -1);
        player->calc_batting_stats_for_year(year, 0, team_id, -1, 0);
        // Put back after the year's totals are worked out, since that calculation refills the line
        // the value lives in. The second pass reads it again as b.war.
        player->totals.write_batting().war = war;
        // Being in the pool isn't enough: a player without a game in the batting totals gets no
        // line and doesn't count towards the average age.
        if (player->batting_totals.g > 0)
            batters.push_back(player);
    }
    sort_list(&batters, compare_persons_by_name, 0);
    TEMPLATES_ENGINE* line = report_template("history_team_yr_batting_stats_line.tpl");
    BATTING_STATS total;
    int32_t ages = 0;
    SHADING shading;
    for (PLAYER* player : batters) {
        // A copy: finding his main position refills no batting cache, but
        // keep the line safe from any later walk all the same.
        BATTING_STATS b;
        b.assign(player->batting_totals);
        const int32_t age = player->get_age_in_season(year);
        line->clear_token_values();
        line->set_token("Pos", position_text(player->find_most_played_position(year, 0, team_id)));
        line->set_token("Player_ID", ld(player->id).c_str());
        line->set_text_token("Player_Name", marked_name(batting_mark(*player), *player).c_str());
        line->set_token("Age", ld(age).c_str());
        const std::pair<const char*, int32_t> counts[] = {
            {"G", b.g},   {"GS", b.gs}, {"AB", b.ab}, {"R", b.r},   {"H", b.h},   {"2B", b.d},  {"3B", b.t},
            {"HR", b.hr}, {"RBI", b.rbi}, {"SB", b.sb}, {"CS", b.cs}, {"BB", b.bb}, {"SO", b.k}};
        for (const auto& [name, value] : counts)
            line->set_token(name, ld(value).c_str());
        line->set_token("AVG", average_to_text_3(b.avg));
        line->set_token("OBP", average_to_text_3(b.obp));
        line->set_token("SLG", average_to_text_3(b.slg));
        line->set_token("OPS", average_to_text_3(b.ops));
        line->set_token("VORP", fixed(b.vorp, "%.1f").c_str());
        line->set_token("WAR", fixed(b.war, "%.1f").c_str());
        shading.apply(line);
        line->append_buffer_to_file(file);
        // Adds the copy, with its wins above replacement, so the totals line is built from the
        // same figures as the lines above it.
        total.add_stats(b);
        ages += age;
    }
    TEMPLATES_ENGINE* end = report_template("history_team_yr_batting_stats_table_end.tpl");
    end->clear_token_values();
    // Divides by the batters listed, not by the size of the pool, to match the ages that were
    // summed.
    end->set_token("TotalAge", average_age_text(ages, batters.size()).c_str());
    const std::pair<const char*, int32_t> totals[] = {
        {"TotalG", total.g},     {"TotalGS", total.gs}, {"TotalAB", total.ab},   {"TotalR", total.r},
        {"TotalH", total.h},     {"Total2B", total.d},  {"Total3B", total.t},    {"TotalHR", total.hr},
        {"TotalRBI", total.rbi}, {"TotalSB", total.sb}, {"TotalCS", total.cs},   {"TotalBB", total.bb},
        {"TotalSO", total.k}};
    for (const auto& [name, value] : totals)
        end->set_token(name, ld(value).c_str());
    end->set_token("TotalAVG", average_to_text_3(total.avg));
    end->set_token("TotalOBP", average_to_text_3(total.obp));
    end->set_token("TotalSLG", average_to_text_3(total.slg));
    end->set_token("TotalOPS", average_to_text_3(total.ops));
    end->set_token("TotalVORP", average_to_text_1(total.vorp));
    end->set_token("TotalWAR", average_to_text_1(total.war));
    end->append_buffer_to_file(file);
}

// Follows the same two passes as the batting table, on the pitching totals. The pool is the same,
// so a player can appear in both tables.
void append_pitching_table(DATA_FILE* file, const std::vector<PLAYER*>& pool, int32_t team_id, int32_t year)
{
    append_history_template(file, "history_team_yr_pitching_stats_table_start.tpl");
    append_history_template(file, "history_team_yr_pitching_stats_headline.tpl");
    std::vector<PLAYER*> pitchers;
    for (PLAYER* player : pool) {
        // Comes before the year's totals for the same reason as in the batting table: the value is
        // kept aside and written back once the totals have been refilled.
        const double war = player->calc_pitching_war(year, 0, 0, team_id, -1);
        player->calc_pitching_stats_for_year(year, 0, team_id, -1, 0);
        player->totals.write_pitching().war = war;
        if (player->pitching_totals.g > 0)
            pitchers.push_back(player);
    }
    sort_list(&pitchers, compare_persons_by_name, 0);
    TEMPLATES_ENGINE* line = report_template("history_team_yr_pitching_stats_line.tpl");
    PITCHING_STATS total;
    int32_t ages = 0;
    SHADING shading;
    for (PLAYER* player : pitchers) {
        // A reference into the player's own cache, not a copy as in the batting table. A pitching
        // calculation added in this loop before total.add_stats would change the line being
        // written.
        const PITCHING_STATS& p = player->pitching_totals;
        const int32_t age = player->get_age_in_season(year);
        line->clear_token_values();
        line->set_token("Player_ID", ld(player->id).c_str());
        // Pitchers are marked by throws, batters by bats, so one player may carry different marks
        // in the two tables.
        line->set_text_token("Player_Name", marked_name(player->throws == 2 ? '*' : ' ', *player).c_str());
        line->set_token("Age", ld(age).c_str());
        line->set_token("PCT", fixed(p.winp, "%.3f").c_str());
        const std::pair<const char*, int32_t> counts[] = {{"W", p.w},   {"L", p.l},   {"G", p.g},
                                                          {"GS", p.gs}, {"SV", p.s},  {"H", p.ha},
                                                          {"ER", p.er}, {"HR", p.hra}, {"BB", p.bb},
                                                          {"SO", p.k}};
        for (const auto& [name, value] : counts)
            line->set_token(name, ld(value).c_str());
        line->set_token("IP", history_innings_text(p.ip, p.ipf).c_str());
        line->set_token("ERA", fixed(p.era, "%.2f").c_str());
        line->set_token("VORP", fixed(p.vorp, "%.1f").c_str());
        line->set_token("WAR", fixed(p.war, "%.1f").c_str());
        shading.apply(line);
        line->append_buffer_to_file(file);
        total.add_stats(p);
        ages += age;
    }
    TEMPLATES_ENGINE* end = report_template("history_team_yr_pitching_stats_table_end.tpl");
    end->clear_token_values();
    end->set_token("TotalAge", average_age_text(ages, pitchers.size()).c_str());
    // The percentage is worked out here from the summed decisions, not from the pitchers' own
    // percentages: 95 wins and 67 losses give 95 / 162, shown as "0.586". Without decisions it is
    // "0.000".
    const int32_t decisions = total.w + total.l;
    end->set_token("TotalPCT", fixed(decisions > 0 ? double(total.w) / decisions : 0.0, "%.3f").c_str());
    const std::pair<const char*, int32_t> totals[] = {
        {"TotalW", total.w},   {"TotalL", total.l},   {"TotalG", total.g},     {"TotalGS", total.gs},
        {"TotalSV", total.s},  {"TotalH", total.ha},  {"TotalER", total.er},   {"TotalHR", total.hra},
        {"TotalBB", total.bb}, {"TotalSO", total.k}};
    for (const auto& [name, value] : totals)
        end->set_token(name, ld(value).c_str());
    end->set_token("TotalIP", history_innings_text(total.ip, total.ipf).c_str());
    end->set_token("TotalERA", fixed(total.era, "%.2f").c_str());
    end->set_token("TotalVORP", average_to_text_1(total.vorp));
    end->set_token("TotalWAR", average_to_text_1(total.war));
    end->append_buffer_to_file(file);
}

// Writes nine complete tables, one after the other. A position nobody played still gets its start,
// headline and end, with zero counts and an empty average age.
void append_fielding_tables(DATA_FILE* file, const std::vector<PLAYER*>& pool, int32_t team_id, int32_t year)
{
    TEMPLATES_ENGINE* start = report_template("history_team_yr_fielding_stats_table_start.tpl");
    TEMPLATES_ENGINE* line = report_template("history_team_yr_fielding_stats_line.tpl");
    TEMPLATES_ENGINE* end = report_template("history_team_yr_fielding_stats_table_end.tpl");
    for (int32_t position = 1; position <= 9; ++position) {
        const std::string title = std::string(position_text(position, true)) + " Fielding Stats";
        start->clear_token_values();
        start->set_token("POSITION", title.c_str());
        start->set_token("POSITION_UPPER", history_upper(title.c_str()).c_str());
        start->append_buffer_to_file(file);
        append_history_template(file, "history_team_yr_fielding_stats_headline.tpl");

        // Each fielder's line of the position, kept: the caches hold one at a time.
        std::vector<std::pair<PLAYER*, FIELDING_STATS*>> fielders;
        for (PLAYER* player : pool) {
            // Refills fielding_totals for this one position, so a player who fielded at several
            // appears in several tables, with separate figures in each.
            player->calc_fielding_stats_for_year(year, 0, team_id, position, -1);
            if (player->fielding_totals.g < 1)
                continue;
            // Owned by the fielders list through a bare pointer and freed at the end of this
            // position's pass. An early return or continue added before that point would leak the
            // copies.
            auto* kept = new FIELDING_STATS;
            kept->add(player->fielding_totals);
            fielders.emplace_back(player, kept);
        }
        // Most games first, then by name: 120 games come before 80, and two fielders with 80 each
        // are ordered by name. Entries equal in both keep the pool's order.
        std::stable_sort(fielders.begin(), fielders.end(), [](const auto& a, const auto& b) {
            if (a.second->g != b.second->g)
                return a.second->g > b.second->g;
            return compare_persons_by_name_in_list(a.first, b.first, 0) < 0;
        });
        FIELDING_STATS total;
        int32_t ages = 0;
        SHADING shading;
        // Reads the kept copy f and not player->fielding_totals, so the figures don't depend on
        // what the cache holds by now.
        for (const auto& [player, f] : fielders) {
            const int32_t age = player->get_age_in_season(year);
            line->clear_token_values();
            line->set_token("Player_ID", ld(player->id).c_str());
            line->set_text_token("Player_Name", marked_name(' ', *player).c_str());
            line->set_token("Age", ld(age).c_str());
            line->set_token("Inn", history_innings_text(f->ip, f->ipf).c_str());
            const std::pair<const char*, int32_t> counts[] = {{"GS", f->gs}, {"G", f->g}, {"PO", f->po},
                                                              {"A", f->a},   {"E", f->e}, {"DP", f->dp}};
            for (const auto& [name, value] : counts)
                line->set_token(name, ld(value).c_str());
            line->set_token("ZR", fixed(f->zr, "%.1f").c_str());
            line->set_token("Col1", average_to_text_3(f->pct));
            // One column with two meanings: position 2, the catcher, shows rtop as a percentage,
            // so 0.305 becomes "30.50"; the other positions show range.
            line->set_token("Col2", fixed(position == 2 ? f->rtop * 100.0 : f->range, "%.2f").c_str());
            shading.apply(line);
            line->append_buffer_to_file(file);
            total.add(*f);
            ages += age;
        }
        end->clear_token_values();
        end->set_token("TotalAge", average_age_text(ages, fielders.size()).c_str());
        end->set_token("TotalInn", history_innings_text(total.ip, total.ipf).c_str());
        const std::pair<const char*, int32_t> totals[] = {{"TotalGS", total.gs}, {"TotalG", total.g},
                                                          {"TotalPO", total.po}, {"TotalA", total.a},
                                                          {"TotalE", total.e},   {"TotalDP", total.dp}};
        for (const auto& [name, value] : totals)
            end->set_token(name, ld(value).c_str());
        end->set_token("TotalZR", fixed(total.zr, "%.1f").c_str());
        end->set_token("TotalCol1", average_to_text_3(total.pct));
        end->append_buffer_to_file(file);
        // Safe at this point in the order because the lines and the end row are already written,
        // and total is an object of its own.
        for (auto& each : fielders)
            delete each.second;
    }
}

// THREE prints with a plain "%.3f", while AVERAGE goes through average_to_text_3. INNINGS is not
// turned into text by value_text at all.
enum class LEADER_FORMAT { AVERAGE, ONE, TWO, THREE, COUNT, INNINGS };

struct LEADER_CATEGORY {
    // Used twice: to have the team rank its players, and to pick the matching field from the
    // leader's totals. A new code needs a case in batting_value or pitching_value as well.
    int32_t code;
    const char* name;
    LEADER_FORMAT format;
};

// There are 19 rows here against 22 in the pitching table; append_leaders makes up the difference
// with empty lines, so its number must change when a row is added to or taken from either table.
constexpr LEADER_CATEGORY BATTING_LEADERS[] = {
    {526, "Batting Average", LEADER_FORMAT::AVERAGE}, {527, "On-Base Pct", LEADER_FORMAT::AVERAGE},
    {528, "Slugging Pct", LEADER_FORMAT::AVERAGE},    {533, "OPS", LEADER_FORMAT::AVERAGE},
    {536, "VORP", LEADER_FORMAT::ONE},                {501, "Games", LEADER_FORMAT::COUNT},
    {504, "At-Bats", LEADER_FORMAT::COUNT},           {515, "Runs", LEADER_FORMAT::COUNT},
    {505, "Hits", LEADER_FORMAT::COUNT},              {507, "Total Bases", LEADER_FORMAT::COUNT},
    {508, "Singles", LEADER_FORMAT::COUNT},           {509, "Doubles", LEADER_FORMAT::COUNT},
    {510, "Triples", LEADER_FORMAT::COUNT},           {511, "Home Runs", LEADER_FORMAT::COUNT},
    {514, "RBIs", LEADER_FORMAT::COUNT},              {512, "Stolen Bases", LEADER_FORMAT::COUNT},
    {513, "Caught Stealing", LEADER_FORMAT::COUNT},   {516, "Walks", LEADER_FORMAT::COUNT},
    {506, "Strikeouts", LEADER_FORMAT::COUNT}};

// The order is that of the page. Innings Pitched is the one row with the INNINGS format, which
// takes its text straight from ip and ipf.
constexpr LEADER_CATEGORY PITCHING_LEADERS[] = {
    {634, "ERA", LEADER_FORMAT::TWO},
    {603, "Wins", LEADER_FORMAT::COUNT},
    {604, "Losses", LEADER_FORMAT::COUNT},
    {605, "Winning Pct", LEADER_FORMAT::AVERAGE},
    {607, "Saves", LEADER_FORMAT::COUNT},
    {601, "Games Pitched", LEADER_FORMAT::COUNT},
    {602, "Games Started", LEADER_FORMAT::COUNT},
    {657, "Complete Games", LEADER_FORMAT::COUNT},
    {659, "Shutouts", LEADER_FORMAT::COUNT},
    {612, "Innings Pitched", LEADER_FORMAT::INNINGS},
    {615, "Hits Allowed", LEADER_FORMAT::COUNT},
    {619, "Home Runs Allowed", LEADER_FORMAT::COUNT},
    {625, "Strikeouts", LEADER_FORMAT::COUNT},
    {624, "Walks Allowed", LEADER_FORMAT::COUNT},
    {647, "Walks per 9 IP", LEADER_FORMAT::TWO},
    {646, "Hits per 9 IP", LEADER_FORMAT::TWO},
    {648, "Strikeouts per 9 IP", LEADER_FORMAT::TWO},
    {642, "WHIP", LEADER_FORMAT::TWO},
    {637, "OAVG", LEADER_FORMAT::THREE},
    {638, "OOBP", LEADER_FORMAT::THREE},
    {639, "OSLG", LEADER_FORMAT::THREE},
    {640, "OOPS", LEADER_FORMAT::THREE}};

// The default is meant for COUNT and cuts off any fraction, which loses nothing for whole counts.
// A rate given that format would show 12.9 as 12.
std::string value_text(double value, LEADER_FORMAT format)
{
    switch (format) {
    case LEADER_FORMAT::AVERAGE: return average_to_text_3(value);
    case LEADER_FORMAT::ONE: return fixed(value, "%.1f");
    case LEADER_FORMAT::TWO: return fixed(value, "%.2f");
    case LEADER_FORMAT::THREE: return fixed(value, "%.3f");
    default: return ld(int64_t(value));
    }
}

// Codes must come from the batting table. Strikeouts, code 506, have no case of their own and are
// served by the default, so a code without a case would also show strikeouts.
double batting_value(const BATTING_STATS& b, int32_t code)
{
    switch (code) {
    case 526: return b.avg;
    case 527: return b.obp;
    case 528: return b.slg;
    case 533: return b.ops;
    case 536: return b.vorp;
    case 501: return b.g;
    case 504: return b.ab;
    case 515: return b.r;
    case 505: return b.h;
    case 507: return b.tb;
    case 508: return b.s;
    case 509: return b.d;
    case 510: return b.t;
    case 511: return b.hr;
    case 514: return b.rbi;
    case 512: return b.sb;
    case 513: return b.cs;
    case 516: return b.bb;
    default: return b.k;
    }
}

// Here the default serves code 640, so a code without a case shows p.ops. Code 612 has none
// because leaders_half handles innings before it calls this.
double pitching_value(const PITCHING_STATS& p, int32_t code)
{
    switch (code) {
    case 634: return p.era;
    case 603: return p.w;
    case 604: return p.l;
    case 605: return p.winp;
    case 607: return p.s;
    case 601: return p.g;
    case 602: return p.gs;
    case 657: return p.cg;
    case 659: return p.sho;
    case 615: return p.ha;
    case 619: return p.hra;
    case 625: return p.k;
    case 624: return p.bb;
    case 647: return p.bb9;
    case 646: return p.h9;
    case 648: return p.k9;
    case 642: return p.whip;
    case 637: return p.avg;
    case 638: return p.obp;
    case 639: return p.slg;
    default: return p.ops;
    }
}

// One half of the leaders block: the table start, a line per category
// (its leader, or the category alone when nobody qualifies) and the empty
// lines that even it up, then the table end.
template <size_t N>
std::string leaders_half(TEAM* team, int32_t year, const LEADER_CATEGORY (&categories)[N], bool batting,
                         int32_t empty_lines)
{
    // The three templates are fetched once, and the line template is cleared and filled again for
    // each row; the rows are gathered in a string instead of going to the file.
    TEMPLATES_ENGINE* start = report_template("history_team_yr_leaders_table_start.tpl");
    TEMPLATES_ENGINE* line = report_template("history_team_yr_leaders_line.tpl");
    TEMPLATES_ENGINE* end = report_template("history_team_yr_leaders_table_end.tpl");
    const char* title = batting ? "Team Batting Leaders" : "Team Pitching Leaders";
    start->clear_token_values();
    start->set_token("TITLE", title);
    start->set_token("TITLE_UPPER", history_upper(title).c_str());
    std::string text = start->get_text();
    SHADING shading;
    PTRARRAY list;
    for (const LEADER_CATEGORY& category : categories) {
        // Ranks the team's players by this category for the given year. Only the first entry is
        // used, and the list object serves all categories in turn.
        team->list_players_with_stats(&list, category.code, nullptr, 0, 0, year);
        auto* leader = static_cast<PLAYER*>(list.get(0));
        line->clear_token_values();
        line->set_token("CATEGORY", category.name);
        // Without a leader the row keeps its category name and shading but has no player or value.
        if (leader) {
            line->set_token("PLAYER_ID", ld(leader->id).c_str());
            line->set_text_token("PLAYER_NAME", leader->get_full_name(false).c_str());
            // No calculation is made here: the value is read from the leader's totals as the list
            // call left them. It must therefore be read before the next category's call.
            std::string value;
            if (category.format == LEADER_FORMAT::INNINGS)
                value = history_innings_text(leader->pitching_totals.ip, leader->pitching_totals.ipf);
            else if (batting)
                value = value_text(batting_value(leader->batting_totals, category.code), category.format);
            else
                value = value_text(pitching_value(leader->pitching_totals, category.code), category.format);
            line->set_token("THEVALUE", value.c_str());
        }
        shading.apply(line);
        text += history_without_empty_links(line->get_text());
    }
    // The shading carries on from the categories. In the batting half row 19 is shaded, so the
    // three empty rows are plain, shaded and plain, in step with rows 20 to 22 of the pitching
    // half.
    for (int32_t i = 0; i < empty_lines; ++i) {
        line->clear_token_values();
        shading.apply(line);
        text += history_without_empty_links(line->get_text());
    }
    end->clear_token_values();
    text += end->get_text();
    return text;
}

void append_leaders(DATA_FILE* file, TEAM* team, int32_t year)
{
    // 19 batting categories and 3 empty lines make 22 rows, the same as the 22 pitching
    // categories, which need none.
    const std::string batting = leaders_half(team, year, BATTING_LEADERS, true, 3);
    const std::string pitching = leaders_half(team, year, PITCHING_LEADERS, false, 0);
    TEMPLATES_ENGINE* block = report_template("history_team_yr_leaders.tpl");
    block->clear_token_values();
    // Both halves are complete text by now, so the block template merely places them.
    block->set_token("BATTING", batting.c_str());
    block->set_token("PITCHING", pitching.c_str());
    block->append_buffer_to_file(file);
}

}  // namespace

// Returns false before writing anything when the file is null or the team isn't found. After that
// no step stops the page; a write error shows up in the has_error test at the end.
bool add_history_team_year(DATA_FILE* file, int32_t team_id, int32_t year)
{
    LEAGUE* league = nullptr;
    // history_team also sets league, which the menu needs, so league may be used only after the
    // null test below.
    TEAM* team = file ? history_team(team_id, &league) : nullptr;
    if (!team)
        return false;
    add_team_menu(file, league, team, 0, int16_t(year));
    add_history_teams_sub_menu2(file, team, 0, true, ("_" + ld(year)).c_str());
    // Must come before the header, which prints the team's record and runs from what this call
    // loads.
    team->load_year_stats(year);
    append_header(file, team, year);
    // Fetched once and shared by the three tables. It may hold players without a game on a given
    // side, as each table does its own filtering.
    const std::vector<PLAYER*> pool = history_team_season_pool(team_id, year);
    append_batting_table(file, pool, team_id, year);
    append_pitching_table(file, pool, team_id, year);
    append_fielding_tables(file, pool, team_id, year);
    // Comes after the tables and takes no pool: it asks the team for its leaders.
    append_leaders(file, team, year);
    return !file->has_error();
}
