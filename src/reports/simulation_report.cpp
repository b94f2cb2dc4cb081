/*
 * Writes the HTML report of a simulated series between two clubs: a header with totals, batting
 * and pitching tables, the best single-game lines and a list of games. write_simulation_report
 * drives it all: it checks its input, loads the templates, collects the players' game log lines
 * for the games of the series, and then writes the parts in page order to one open file. The
 * templates are shared and stateful, so each is filled, written by put() and cleared before its
 * next use. Write failures are gathered in one flag and logged once at the end.
 */
#include "reports/simulation_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/season/simulation_series.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "platform/startup_settings.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr const char* FILE_NAME = "simulation_report.html";
constexpr const char* LOGO_FOLDER = "../images/team_logos/";

// The report's templates, each filled, written and cleared in turn.
struct REPORT_TEMPLATES {
    TEMPLATES_ENGINE* header;
    TEMPLATES_ENGINE* footer;
    TEMPLATES_ENGINE* batting[3];   // header, line, footer
    TEMPLATES_ENGINE* pitching[3];
    TEMPLATES_ENGINE* top_batting[3];
    TEMPLATES_ENGINE* top_pitching[3];
    TEMPLATES_ENGINE* games_header;
    TEMPLATES_ENGINE* games_away;
    TEMPLATES_ENGINE* games_home;
    TEMPLATES_ENGINE* games_footer;

    // Must hold before any part is written, since the fill functions and put() use the pointers
    // without a null check.
    bool complete() const
    {
        for (const TEMPLATES_ENGINE* each : {header, footer, games_header, games_away, games_home, games_footer})
            if (!each)
                return false;
        for (const auto* group : {batting, pitching, top_batting, top_pitching})
            for (int32_t i = 0; i < 3; ++i)
                if (!group[i])
                    return false;
        return true;
    }
};

REPORT_TEMPLATES load_report_templates()
{
    // Builds three file names from one part name: "top_perf_batting" gives
    // simulation_report_top_perf_batting_header.tpl, then _line.tpl and _footer.tpl, in the index
    // order the table writers rely on.
    const auto three = [](const char* part, TEMPLATES_ENGINE* (&into)[3]) {
        const std::string base = std::string("simulation_report_") + part;
        into[0] = report_template((base + "_header.tpl").c_str());
        into[1] = report_template((base + "_line.tpl").c_str());
        into[2] = report_template((base + "_footer.tpl").c_str());
    };
    REPORT_TEMPLATES t{};
    t.header = report_template("simulation_report_header.tpl");
    t.footer = report_template("simulation_report_footer.tpl");
    three("batting_stats_data", t.batting);
    three("pitching_stats_data", t.pitching);
    three("top_perf_batting", t.top_batting);
    three("top_perf_pitching", t.top_pitching);
    t.games_header = report_template("simulation_report_games_header.tpl");
    t.games_away = report_template("simulation_report_games_line_away.tpl");
    t.games_home = report_template("simulation_report_games_line_home.tpl");
    t.games_footer = report_template("simulation_report_games_footer.tpl");
    return t;
}

std::string integer(int64_t value)
{
    return std::to_string(value);
}

// Two decimals, with infinity and NaN shown as 0.00, so a ratio with a zero divisor doesn't print
// "inf" or "nan" on the page.
std::string rate(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::isfinite(value) ? value : 0.0);
    return text;
}

// The mask drops the alpha byte, which keeps the text at six digits: 0xFF1A2B3C becomes #1A2B3C.
std::string colour(uint32_t argb)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", argb & 0xFFFFFFu);
    return text;
}

// The digit after the point counts outs and is not a decimal fraction: 6 innings and 2 outs give
// "6.2".
std::string innings(int32_t ip, int32_t extra_outs)
{
    return integer(ip) + "." + integer(extra_outs);
}

// One template filled, appended to the file and cleared for its next use.
bool put(TEMPLATES_ENGINE* part, DATA_FILE* file)
{
    const bool written = part->append_buffer_to_file(file);
    part->clear_token_values();
    return written;
}

// A club's part in the run: its players and their lines of the run's games.
struct CLUB {
    TEAM* team = nullptr;
    LEAGUE* league = nullptr;
    // Copied from the team's player list once, so the totals, the tables and the top lists go
    // through the same players in the same order.
    std::vector<PLAYER*> players;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
};

// One player's sums over the run, built afresh from the game logs each time they are needed.
struct PLAYER_LINES {
    PLAYER* player = nullptr;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
};

// Adds up the logged games whose id is in the set, so games outside the run don't count. Null log
// entries are skipped. A player without a matching line keeps empty stats, and the table writers
// leave such a player out.
PLAYER_LINES lines_of_run(PLAYER* player, const std::set<int32_t>& games)
{
    PLAYER_LINES lines;
    lines.player = player;
    for (int32_t i = 0; i < player->batting_game_logs.count; ++i)
        if (const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->batting_game_logs.get(i));
            line && games.count(line->game_id))
            lines.batting.add_game_stats(*line);
    for (int32_t i = 0; i < player->pitching_game_logs.count; ++i)
        if (const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player->pitching_game_logs.get(i));
            line && games.count(line->game_id))
            lines.pitching.add_game_stats(*line);
    return lines;
}

// Gives one entry per player in list order, including those who didn't play. The header totals and
// both tables come from here, so they agree with each other.
std::vector<PLAYER_LINES> club_lines(const CLUB& club, const std::set<int32_t>& games)
{
    std::vector<PLAYER_LINES> lines;
    for (PLAYER* player : club.players)
        lines.push_back(lines_of_run(player, games));
    return lines;
}

const char* position_text(const TEAM& team, const PLAYER& player)
{
    static constexpr const char* FIELDERS[] = {"-", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
    // Pitchers are labelled by their role on this team, which is why the team is needed as well as
    // the player.
    if (player.position == 1) {
        // The staff role: the rotation, the closer, or the middle of the pen.
        switch (team.get_pitching_role(player.id)) {
        case 1: return "SP";
        case 6: return "CL";
        case 0: return "P";
        default: return "MR";
        }
    }
    // The bound check covers position values past the end of the table, which show as "-".
    return player.position < std::size(FIELDERS) ? FIELDERS[player.position] : "-";
}

// The text k goes between "TEAM" and the part name: "1" gives TEAM1_NAME, and "" gives TEAM_NAME
// for the tables that show a single club. Names go through set_text_token, while ids and colours
// made here use the plain set_token.
void set_team_tokens(TEMPLATES_ENGINE* page, const CLUB& club, const char* k)
{
    const TEAM& team = *club.team;
    const auto name = [k](const char* what) { return std::string("TEAM") + k + "_" + what; };
    page->set_token(name("BG_COLOR").c_str(), colour(team.get_background_color()).c_str());
    page->set_token(name("FG_COLOR").c_str(), colour(team.get_text_color()).c_str());
    page->set_text_token(name("NAME").c_str(), team.name.c_str());
    page->set_text_token(name("NICK").c_str(), team.nickname.c_str());
    page->set_text_token(name("NAME_NICK").c_str(), team.get_team_name_alt(true));
    page->set_text_token(name("ABBR").c_str(), team.abbr.c_str());
    page->set_token(name("ID").c_str(), integer(team.team_id).c_str());
    KELM_STRING logo;
    team.get_logo_file_name(&logo, true);
    page->set_image_tokens(LOGO_FOLDER, logo.c_str(), name("LOGO_").c_str());
}

void fill_header(TEMPLATES_ENGINE* page, const CLUB (&clubs)[2])
{
    page->set_token("TITLE", "Simulation Report");
    for (int32_t side = 0; side < 2; ++side) {
        const CLUB& club = clubs[side];
        const char* k = side == 0 ? "1" : "2";
        // Here the digit goes at the end, as in ERA2, unlike the team and league tokens, which
        // carry it in the middle, as in LEAGUE2_NAME.
        const auto token = [k, page](const char* what, const std::string& value) {
            page->set_token((std::string(what) + k).c_str(), value.c_str());
        };
        set_team_tokens(page, club, k);
        page->set_token((std::string("LEAGUE") + k + "_ID").c_str(), integer(club.league->league_id).c_str());
        page->set_text_token((std::string("LEAGUE") + k + "_NAME").c_str(), club.league->name.c_str());
        page->set_text_token((std::string("LEAGUE") + k + "_ABBR").c_str(), club.league->abbr.c_str());
        // The record is the sum of the wins credited to the club's pitchers in these games.
        token("RECORD", integer(club.pitching.w));
        token("RUNSSCORED", integer(club.batting.r));
        token("AVG", average_to_text_3(club.batting.avg));
        token("HR", integer(club.batting.hr));
        token("SB", integer(club.batting.sb));
        token("RUNSALLOWED", integer(club.pitching.r));
        token("ERA", rate(club.pitching.era));
        token("HRALLOWED", integer(club.pitching.hra));
        token("BB9", rate(club.pitching.bb9));
        token("K9", rate(club.pitching.k9));
        token("KBB", rate(club.pitching.kbb));
        // The share of balls in play turned into outs, taken as what the pitchers' BABIP leaves:
        // .300 gives .700.
        token("DEFENSIVEEFFICIENCY", average_to_text_3(1.0 - club.pitching.babip));
    }
}

void fill_table_header(TEMPLATES_ENGINE* page, const CLUB& club)
{
    // The club tokens without a digit: "TEAM_" and the part.
    set_team_tokens(page, club, "");
    // The upper-case form is made on a copy, so the team's own name stays as it is.
    KELM_STRING upper(club.team->get_team_name_alt(true));
    upper.to_upper();
    page->set_text_token("TEAM_NAME_NICK_UPPER", upper.c_str());
}

// Breaks ties in the sorted tables. strcmp compares bytes, so upper case sorts before lower case.
bool by_name(const PLAYER* a, const PLAYER* b)
{
    return std::strcmp(a->get_full_name(false).c_str(), b->get_full_name(false).c_str()) < 0;
}

bool write_batting_table(const REPORT_TEMPLATES& t, DATA_FILE* file, const CLUB& club,
                         const std::set<int32_t>& games)
{
    fill_table_header(t.batting[0], club);
    bool whole = put(t.batting[0], file);
    std::vector<PLAYER_LINES> lines = club_lines(club, games);
    // Highest average first, equal averages by name. The sort is stable, so players equal in both
    // stay in roster order.
    std::stable_sort(lines.begin(), lines.end(), [](const PLAYER_LINES& a, const PLAYER_LINES& b) {
        return a.batting.avg != b.batting.avg ? a.batting.avg > b.batting.avg : by_name(a.player, b.player);
    });
    int32_t row = 0;
    TEMPLATES_ENGINE* line = t.batting[1];
    for (const PLAYER_LINES& each : lines) {
        const BATTING_STATS& b = each.batting;
        // Skips players with neither a game nor a plate appearance in the run; a pinch runner with
        // a game but no plate appearance still gets a row.
        if (b.g <= 0 && b.pa <= 0)
            continue;
        // The row number moves on only for printed players, so the shading alternates without
        // gaps: plain, "g", plain.
        line->set_token("CLASS", row++ % 2 ? "g" : "");
        line->set_token("PLAYER_URL", each.player->make_html_file_name().c_str());
        line->set_text_token("PLAYER_NAME", each.player->get_full_name(false).c_str());
        line->set_token("PLAYER_POSITION", position_text(*club.team, *each.player));
        const std::pair<const char*, int64_t> counts[] = {
            {"G", b.g},   {"AB", b.ab}, {"R", b.r}, {"H", b.h},   {"2B", b.d},  {"3B", b.t}, {"HR", b.hr},
            {"RBI", b.rbi}, {"TB", b.tb}, {"BB", b.bb}, {"K", b.k}, {"SB", b.sb}, {"CS", b.cs},
        };
        for (const auto& [name, value] : counts)
            line->set_token(name, integer(value).c_str());
        line->set_token("AVG", average_to_text_3(b.avg));
        line->set_token("OBP", average_to_text_3(b.obp));
        line->set_token("SLG", average_to_text_3(b.slg));
        line->set_token("OPS", average_to_text_3(b.ops));
        whole = put(line, file) && whole;
    }
    fill_table_header(t.batting[2], club);
    return put(t.batting[2], file) && whole;
}

// Follows the same steps as the batting table, but sorts the lowest ERA first.
bool write_pitching_table(const REPORT_TEMPLATES& t, DATA_FILE* file, const CLUB& club,
                          const std::set<int32_t>& games)
{
    fill_table_header(t.pitching[0], club);
    bool whole = put(t.pitching[0], file);
    std::vector<PLAYER_LINES> lines = club_lines(club, games);
    std::stable_sort(lines.begin(), lines.end(), [](const PLAYER_LINES& a, const PLAYER_LINES& b) {
        return a.pitching.era != b.pitching.era ? a.pitching.era < b.pitching.era : by_name(a.player, b.player);
    });
    int32_t row = 0;
    TEMPLATES_ENGINE* line = t.pitching[1];
    for (const PLAYER_LINES& each : lines) {
        const PITCHING_STATS& p = each.pitching;
        // Any one of games, at-bats or batters faced is enough for a row.
        if (p.g <= 0 && p.ab <= 0 && p.bf <= 0)
            continue;
        line->set_token("CLASS", row++ % 2 ? "g" : "");
        line->set_token("PLAYER_URL", each.player->make_html_file_name().c_str());
        line->set_text_token("PLAYER_NAME", each.player->get_full_name(false).c_str());
        line->set_token("PLAYER_POSITION", position_text(*club.team, *each.player));
        const std::pair<const char*, int64_t> counts[] = {
            {"W", p.w}, {"L", p.l}, {"S", p.s},   {"G", p.g},   {"GS", p.gs}, {"HA", p.ha},
            {"R", p.r}, {"ER", p.er}, {"HR", p.hra}, {"BB", p.bb}, {"K", p.k},
        };
        for (const auto& [name, value] : counts)
            line->set_token(name, integer(value).c_str());
        line->set_token("ERA", rate(p.era).c_str());
        line->set_token("IP", innings(p.ip, p.ipf).c_str());
        line->set_token("WHIP", rate(p.whip).c_str());
        line->set_token("AVG", average_to_text_3(p.avg));
        line->set_token("BABIP", average_to_text_3(p.babip));
        whole = put(line, file) && whole;
    }
    fill_table_header(t.pitching[2], club);
    return put(t.pitching[2], file) && whole;
}

// A single-game line of the run, with whose it was.
template <typename LINE>
struct PERFORMANCE {
    // All pointers here are borrowed from the player logs, the clubs and the series, which must
    // stay in place while the list is in use.
    const LINE* line;
    const PLAYER* player;
    const CLUB* club;
    const CLUB* opponent;
    const SCHEDULED_GAME* game;
    int16_t score;
};

// Collects the single-game lines of both clubs that belong to the run and pass candidate, scores
// them and keeps at most SIMULATION_TOP_LINES. The member pointer logs picks the batting or the
// pitching log, and LINE must be the type stored in it, because the list entries are cast without
// a check.
template <typename LINE, typename CANDIDATE, typename SCORE>
std::vector<PERFORMANCE<LINE>> best_performances(const CLUB (&clubs)[2], const PTRARRAY PLAYER::*logs,
                                                 const std::vector<SCHEDULED_GAME*>& games, CANDIDATE candidate,
                                                 SCORE score)
{
    std::vector<PERFORMANCE<LINE>> found;
    for (int32_t side = 0; side < 2; ++side) {
        for (const PLAYER* player : clubs[side].players) {
            const PTRARRAY& list = player->*logs;
            for (int32_t i = 0; i < list.count; ++i) {
                const auto* line = static_cast<const LINE*>(list.get(i));
                // The search runs before the null check below, so the lambda has to test line
                // itself.
                const auto game = std::find_if(games.begin(), games.end(), [line](const SCHEDULED_GAME* g) {
                    return line && g->game_id == line->game_id;
                });
                if (!line || game == games.end() || !candidate(*line))
                    continue;
                // With two clubs, 1 - side is the other one: 0 gives 1 and 1 gives 0.
                found.push_back({line, player, &clubs[side], &clubs[1 - side], *game, score(*line)});
            }
        }
    }
    // Equal scores keep the order in which they were found: the first club before the second, then
    // by player, then by log entry.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    if (found.size() > size_t(SIMULATION_TOP_LINES))
        found.resize(size_t(SIMULATION_TOP_LINES));
    return found;
}

// Sets the tokens that batting and pitching lines share; the caller adds the stats and writes the
// row. Ranks start at 1, so the class test is reversed from the tables to leave the first row
// plain here too.
template <typename LINE>
void fill_performance(TEMPLATES_ENGINE* line, const PERFORMANCE<LINE>& each, int32_t rank)
{
    line->set_token("CLASS", rank % 2 ? "" : "g");
    line->set_token("Rank", integer(rank).c_str());
    line->set_token("Player_ID", integer(each.player->id).c_str());
    line->set_text_token("Player_Name", each.player->get_full_name(false).c_str());
    line->set_token("Team_ID", integer(each.club->team->team_id).c_str());
    line->set_text_token("Team_Name", each.club->team->get_team_name_alt(true));
    line->set_token("Opponent_ID", integer(each.opponent->team->team_id).c_str());
    line->set_text_token("Opponent_Name", each.opponent->team->get_team_name_alt(true));
    char date[32];
    std::snprintf(date, sizeof date, "%d/%d/%d", each.game->month, each.game->day, each.game->year);
    line->set_token("Date", date);
    line->set_token("Score", integer(each.score).c_str());
    line->set_token("Game_ID", integer(each.game->game_id).c_str());
}

bool write_top_performances(const REPORT_TEMPLATES& t, DATA_FILE* file, const CLUB (&clubs)[2],
                            const std::vector<SCHEDULED_GAME*>& games)
{
    bool whole = put(t.top_batting[0], file);
    int32_t rank = 0;
    for (const auto& each : best_performances<BASIC_BATTING_STATS>(
             clubs, &PLAYER::batting_game_logs, games, is_top_batting_candidate, batting_performance_score)) {
        TEMPLATES_ENGINE* line = t.top_batting[1];
        fill_performance(line, each, ++rank);
        const BASIC_BATTING_STATS& b = *each.line;
        // The first element spells out the pair type, and the braced pairs after it are converted
        // to that type.
        for (const auto& [name, value] : {std::pair<const char*, int32_t>{"AB", b.ab}, {"R", b.r}, {"H", b.h},
                                          {"RBI", b.rbi}, {"HR", b.hr}, {"BB", b.bb}})
            line->set_token(name, integer(value).c_str());
        whole = put(line, file) && whole;
    }
    whole = put(t.top_batting[2], file) && whole;
    whole = put(t.top_pitching[0], file) && whole;
    // The pitching list has its own ranking, starting again at 1.
    rank = 0;
    for (const auto& each : best_performances<BASIC_PITCHING_STATS>(
             clubs, &PLAYER::pitching_game_logs, games, is_top_pitching_candidate, pitching_performance_score)) {
        TEMPLATES_ENGINE* line = t.top_pitching[1];
        fill_performance(line, each, ++rank);
        const BASIC_PITCHING_STATS& p = *each.line;
        line->set_token("IP", innings(p.ip, p.ipf).c_str());
        for (const auto& [name, value] : {std::pair<const char*, int32_t>{"HA", p.ha}, {"R", p.r}, {"ER", p.er},
                                          {"BB", p.bb}, {"K", p.k}})
            line->set_token(name, integer(value).c_str());
        whole = put(line, file) && whole;
    }
    return put(t.top_pitching[2], file) && whole;
}

// An id of 0, no current database or an unknown player gives an empty name.
const char* pitcher_name(int32_t id)
{
    const PLAYER* player = id && current_database ? current_database->get_player(id) : nullptr;
    return player ? player->get_full_name(false).c_str() : "";
}

// Uses current_database without a check; write_simulation_report has already returned if there is
// none. The title and the cut below use the same limit, so the heading matches the number of rows.
bool write_games(const REPORT_TEMPLATES& t, DATA_FILE* file, const std::vector<SCHEDULED_GAME*>& games)
{
    const std::string title = simulated_games_title(games.size());
    KELM_STRING upper(title.c_str());
    upper.to_upper();
    t.games_header->set_token("TITLE", title.c_str());
    t.games_header->set_token("TITLE_UPPER", upper.c_str());
    bool whole = put(t.games_header, file);
    const size_t listed = std::min(games.size(), size_t(SIMULATION_REPORT_GAMES));
    for (size_t i = 0; i < listed; ++i) {
        const SCHEDULED_GAME& game = *games[i];
        const DATABASE& database = *current_database;
        const TEAM* home = database.get_team(game.home_team);
        const TEAM* away = database.get_team(game.away_team);
        // The first run count belongs to the away team, so an away win takes the away line and
        // anything else takes the home line.
        TEMPLATES_ENGINE* line = game.runs[0] > game.runs[1] ? t.games_away : t.games_home;
        line->set_token("CLASS", i % 2 ? "g" : "");
        line->set_token("NUMBER", integer(int64_t(i) + 1).c_str());
        line->set_token("HOME_ID", integer(game.home_team).c_str());
        line->set_text_token("HOME_NAME", home ? home->get_team_name_alt(true) : "");
        line->set_token("AWAY_ID", integer(game.away_team).c_str());
        line->set_text_token("AWAY_NAME", away ? away->get_team_name_alt(true) : "");
        const std::pair<const char*, int32_t> pitchers[] = {
            {"WINNING_PITCHER", game.winning_pitcher},
            {"LOSING_PITCHER", game.losing_pitcher},
            {"SAVE_PITCHER", game.save_pitcher},
        };
        for (const auto& [name, id] : pitchers) {
            // An id of 0 means there is no such pitcher, as in a game without a save, and his
            // tokens stay unset.
            if (!id)
                continue;
            line->set_token((std::string(name) + "_ID").c_str(), integer(id).c_str());
            line->set_text_token((std::string(name) + "_NAME").c_str(), pitcher_name(id));
        }
        // The winner's runs come first whoever was at home: 3 and 5 give "5-3".
        const int32_t high = std::max(game.runs[0], game.runs[1]);
        const int32_t low = std::min(game.runs[0], game.runs[1]);
        line->set_token("SCORE", (integer(high) + "-" + integer(low)).c_str());
        line->set_token("GAME_ID", integer(game.game_id).c_str());
        whole = put(line, file) && whole;
    }
    return put(t.games_footer, file) && whole;
}

}  // namespace

bool is_top_batting_candidate(const BASIC_BATTING_STATS& line)
{
    return line.h >= 2;
}

// An out costs 5, and a hit is worth 6 net, because its at-bat takes back 5 of its 11. For 4
// at-bats, 3 hits, 2 runs, 1 homer, 3 RBI and 1 walk: -5 + 10 + 18 + 4 + 15 + 5 = 47. The sum is
// made in 32 bits and clamped, so an extreme line stops at the 16-bit limit and doesn't wrap round
// to the other sign.
int16_t batting_performance_score(const BASIC_BATTING_STATS& line)
{
    const int32_t score = 5 * (line.h - line.ab) + 5 * line.r + 6 * line.h + 4 * line.hr + 5 * line.rbi + 5 * line.bb;
    return static_cast<int16_t>(std::clamp(score, -32768, 32767));
}

// Only full innings count: 4 innings and 2 outs is not enough.
bool is_top_pitching_candidate(const BASIC_PITCHING_STATS& line)
{
    return line.ip >= 5;
}

// A full inning is worth 5 and an extra out 1. An earned run costs 4, as it is counted in both er
// and r, and an unearned one costs 2. For 7 innings and 1 out, 4 hits, 2 runs, both earned, 1 walk
// and 8 strikeouts: 2 * (7 - 2 - 2 - 4) + 21 + 42 + 1 + 8 - 1 = 69.
int16_t pitching_performance_score(const BASIC_PITCHING_STATS& line)
{
    const int32_t score =
        2 * (line.ip - line.er - line.r - line.ha) + 3 * line.ip + 42 + line.ipf + line.k - line.bb;
    return static_cast<int16_t>(std::clamp(score, -32768, 32767));
}

// A run of exactly the limit is listed in full and keeps the plain title; one game more brings in
// the "First ... out of ..." form.
std::string simulated_games_title(size_t games)
{
    if (games <= size_t(SIMULATION_REPORT_GAMES))
        return "Simulated games";
    return "First " + std::to_string(SIMULATION_REPORT_GAMES) + " games out of " + std::to_string(games)
           + " simulated games";
}

// Gives the place where the report goes, without looking whether the file exists; "" without a
// database or a temp folder.
std::string simulation_report_path()
{
    const FOLDER* folder = current_database ? current_database->html_temp_folder : nullptr;
    return folder ? folder->get_file_path(FILE_NAME) : "";
}

// Returns silently if a team, its league or the temp folder is missing, and logs the failures that
// come later. The game pointers in the series must not be null.
void write_simulation_report(const SIMULATION_SERIES& series)
{
    DATABASE* database = current_database;
    const FOLDER* folder = database ? database->html_temp_folder : nullptr;
    CLUB clubs[2];
    for (int32_t side = 0; side < 2; ++side) {
        clubs[side].team = series.teams[side];
        clubs[side].league = clubs[side].team && database ? database->get_league(clubs[side].team->league_id) : nullptr;
        // Tested for both sides before templates are loaded or a file is opened, so a bad series
        // leaves no half-made report.
        if (!clubs[side].team || !clubs[side].league || !folder)
            return;
    }
    const REPORT_TEMPLATES templates = load_report_templates();
    if (!templates.complete()) {
        add_to_log_file("write_simulation_report", "Error: a simulation report template is missing", true);
        return;
    }
    // A set of ids makes the test for each log line quick, however long the run is.
    std::set<int32_t> games;
    for (const SCHEDULED_GAME* game : series.games)
        games.insert(game->game_id);
    for (CLUB& club : clubs) {
        // Comes before player_list is read, so the players are taken from the list as it stands
        // after this call.
        club.team->build_active_list(true);
        for (int32_t i = 0; i < club.team->player_list.count; ++i)
            if (auto* player = static_cast<PLAYER*>(club.team->player_list.get(i)))
                club.players.push_back(player);
        // The totals must be complete before fill_header, which prints them ahead of the tables.
        for (const PLAYER_LINES& lines : club_lines(club, games)) {
            club.batting.add_stats(lines.batting);
            club.pitching.add_stats(lines.pitching);
        }
    }
    set_head_bits_token(templates.header);
    fill_header(templates.header, clubs);
    DATA_FILE* file = TEMPLATES_ENGINE::open_target_file(FILE_NAME, folder);
    if (!file) {
        // The header was filled but not written, so put() hasn't cleared it. Its values would
        // otherwise stay in the template for its next use.
        templates.header->clear_token_values();
        add_to_log_file("write_simulation_report", "Error: simulation_report.html could not be created", true);
        return;
    }
    bool whole = put(templates.header, file);
    // Both batting tables come before both pitching tables, each pair in the order of the series'
    // teams.
    for (const CLUB& club : clubs)
        whole = write_batting_table(templates, file, club, games) && whole;
    for (const CLUB& club : clubs)
        whole = write_pitching_table(templates, file, club, games) && whole;
    whole = write_top_performances(templates, file, clubs, series.games) && whole;
    whole = write_games(templates, file, series.games) && whole;
    set_page_footer_tokens(templates.footer);
    templates.footer->set_token("VERSION", make_version_footer_text().c_str());
    whole = put(templates.footer, file) && whole;
    // The close runs even after a failed write, and its own result counts too, since buffered data
    // may fail to reach the disk only at this point.
    whole = TEMPLATES_ENGINE::close_target_file(file) && whole;
    if (!whole)
        add_to_log_file("write_simulation_report", "Error: simulation_report.html could not be written", true);
    // Must stay last: the pointers in templates are not to be used once the loaded templates have
    // been cleared.
    if (!gs_startup_settings.cache_templates)
        clear_templates();
}
